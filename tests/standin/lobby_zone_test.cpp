#include "protocol/messages/chat.h"
#include "protocol/messages/common.h"
#include "protocol/messages/game.h"
#include "protocol/messages/relationship.h"
#include "protocol/messages/zedivi.h"
#include "standin/zones_test.h"

namespace zedivi::standin {
namespace {

using namespace protocol;
using enum net::LocalMessageID;
using testing::ElementsAre;

using LobbyZone = ZonesTest;

TEST_F(LobbyZone, OnlyAKnownTokenIsServed) {
  // The token begins with a real user id and only the rest is made up, so knowing the id must not
  // be enough.
  Visitor& stranger = Connect("lobby", me.Uid() + ".guess");
  Wait<LogKOResponse>(stranger);
  stranger.Send<JoinChannelRequest>(0, "GameLobby");
  Wait<JoinChannelKOResponse>(stranger);

  Visitor& lobby = Visit("lobby", me);
  // Both use the channel number of the admitted visitor, so the difference lies in the connection
  // and not in the channel. The stranger sends first, which gives its request a head start before
  // silence is checked.
  for (Visitor* each : {&stranger, &lobby}) each->Send<GameRoomsConfigRequest5>(lobby.channels["GameLobby"]);
  EXPECT_EQ(Wait<GameRoomsConfigAnswer5>(lobby).Rooms.size(), world.rooms.size());
  EXPECT_THAT(stranger.All<GameRoomsConfigAnswer5>(), testing::IsEmpty());
}

TEST_F(LobbyZone, RoomsOutOfThePlayersReachAreRefusedByBothZones) {
  Visitor& lobby = Visit("lobby", me);
  Visitor& game = Visit("game", me);
  size_t count = 0;
  for (const auto [config, chips, code] : {std::array{102, 999, 340}, {104, 60000, 1210}, {999, 5000, 1103}}) {
    // Changing the account directly is enough; neither visitor has to connect again for the zones
    // to see the new amount.
    me.chips = chips;
    lobby.Send<JoinGameRoomRequest>(lobby.channels["GameLobby"], config, "");
    game.Send<JoinRoomRequest>(game.channels["GameServerLobby"], config);
    // The count goes up once for each case, and the next line reuses it, since each zone has sent
    // one refusal per case.
    EXPECT_EQ(Wait<JoinGameRoomKO>(lobby, ++count).ErrorCode, code);
    EXPECT_EQ(Wait<JoinRoomKO>(game, count).ErrorCode, code);
  }

  // The forced error hits one join only. The second join gets in with the 5000 chips left from the
  // last case.
  Command("error join 1600");
  game.Send<JoinRoomRequest>(game.channels["GameServerLobby"], 101);
  EXPECT_EQ(Wait<JoinRoomKO>(game, ++count).ErrorCode, 1600);
  game.Send<JoinRoomRequest>(game.channels["GameServerLobby"], 101);
  Wait<RoomStatus>(game);
}

TEST_F(LobbyZone, AZoneCanRefuseConnectsFallSilentAndComeBack) {
  // This visitor connects before the zone begins to refuse, and keeps its connection while
  // newcomers are turned away.
  Visitor& early = Visit("game", me);
  Command("refuse game");
  Visitor& refused = Connect("game", me.token);
  Frames(5);
  EXPECT_THAT(refused.events, ElementsAre(CONNECT, CONNECTION_KO));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("HandleConnectKO")));
  Command("accept game");
  refused.messenger.Connect();
  Wait<LogOKResponse>(refused);

  Command("stall game");
  early.Send<ClientPingRequest>(0);
  RunFor(16s);
  // A stall delays messages without losing them: the ping goes unanswered for 16 s, and its answer
  // comes after "clear".
  EXPECT_THAT(early.All<ClientPongResponse>(), testing::IsEmpty());
  Command("clear");
  Wait<ClientPongResponse>(early);
  Frames(2);
  EXPECT_EQ(server.Calls("game/PongResponse").size(), 2u);
}

TEST_F(LobbyZone, APrivateRoomTakesItsCreatorAndThoseInvited) {
  Account& other = world.SignUp("");
  Visitor& lobby = Visit("lobby", me);
  Visitor& otherLobby = Visit("lobby", other);
  const int64_t relations = lobby.channels["RelationshipLobby"];
  lobby.Send<FriendsAndStatusRequest>(relations);
  std::string friends;
  for (const auto& each : Wait<FriendsAndStatusAnswer>(lobby).Friends) {
    friends += fmt::format("{}:{} ", each.FriendId, each.Status);
  }
  EXPECT_EQ(friends, "1001:1 1002:2 1003:0 ");

  lobby.Send<CreatePrivateGameRoomRequest>(lobby.channels["GameLobby"], 105, "");
  const auto& created = Wait<CreatePrivateGameRoomOK>(lobby);
  Visitor& table = Visit("game", me);
  const int64_t door = table.channels["GameServerLobby"];
  // No secret, a wrong one and the right one. The first two are refused with different codes, 1205
  // and 1206, and the room then holds one player, so the refused attempts took no seat.
  table.Send<JoinPrivateRoomRequest>(door, 105, created.RoomId, "", "");
  table.Send<JoinPrivateRoomRequest>(door, 105, created.RoomId, "guess", "");
  table.Send<JoinPrivateRoomRequest>(door, 105, created.RoomId, created.RoomSecret, "");
  EXPECT_EQ(Wait<RoomStatus>(table).Players.size(), 1u);
  EXPECT_EQ(Wait<JoinPrivateRoomKOResponse>(table, 1).ErrorCode, 1205);
  EXPECT_EQ(Wait<JoinPrivateRoomKOResponse>(table, 2).ErrorCode, 1206);

  using Ids = std::vector<std::string>;
  // An id that belongs to nobody is refused.
  lobby.Send<InviteUsersToRoom>(relations, Ids{"77"}, created.RoomId, 105);
  Wait<InviteUsersToRoomKO>(lobby);
  // Friend 1003 has status 0 in the list above and does not come, so the second player to enter is
  // 1001 although 1003 was invited first.
  lobby.Send<InviteFriendsToRoom>(relations, Ids{"1003", "1001"}, "-1", created.RoomId, 105);
  EXPECT_EQ(Wait<PlayerIn>(table, 2).Uid, "1001");
  lobby.Send<InviteUsersToRoom>(relations, Ids{other.Uid()}, created.RoomId, 105);
  otherLobby.Send<JoinPrivateGameRoomRequest>(otherLobby.channels["GameLobby"],
                                              Wait<RoomInvitationNotification>(otherLobby).RoomId, "");
  const std::string reservation = Wait<JoinPrivateGameRoomOK>(otherLobby).RoomReservationSecret;
  Visitor& otherTable = Visit("game", other);
  // The reservation from the lobby stands in for the room's secret, which stays empty here.
  otherTable.Send<JoinPrivateRoomRequest>(door, 105, created.RoomId, "", reservation);
  // Seats count from zero: the creator has 0, friend 1001 has 1, and the third to enter gets 2.
  EXPECT_EQ(Wait<PlayerIn>(table, 3).PlayerIndex, 2);

  table.Send<PredefinedUserMessage>(table.room, 3);
  EXPECT_EQ(Wait<PredefinedUserMessageNotification>(otherTable).Uid, me.Uid());
  table.Send<StartGameRequest>(table.room);
  Wait<RoundOverNotification>(otherTable);
  EXPECT_EQ(table.All<DistributeCards2>().size(), 1u);
  // Each player is dealt a hand of their own, so the two messages must differ.
  EXPECT_NE(Wait<DistributeCards1>(table).Cards, Wait<DistributeCards1>(otherTable).Cards);

  // Secrets travel in the messages above, but must show up neither in the log nor in the list of
  // calls.
  for (const std::string& secret : {me.token, std::string(created.RoomSecret), reservation}) {
    EXPECT_FALSE(WasLogged(secret));
    EXPECT_THAT(server.Command("calls").Dump(), testing::Not(testing::HasSubstr(secret)));
  }
}

TEST_F(LobbyZone, RegularsComeOnlineAndHostRooms) {
  Visitor& lobby = Visit("lobby", me);
  // 1003 starts offline, so it is brought online before it hosts a room.
  Command("presence 1003 online");
  EXPECT_EQ(Wait<FriendBecomeOnlineNotification>(lobby).FriendId, "1003");
  Command("host 1003 205");
  lobby.Send<JoinPrivateGameRoomRequest>(lobby.channels["GameLobby"], Wait<RoomInvitationNotification>(lobby).RoomId,
                                         "");
  EXPECT_EQ(Wait<JoinPrivateGameRoomOK>(lobby).GameRoomConfigId, 205);
  EXPECT_EQ(me.invitations.size(), 1u);

  // Sends a message written as JSON to the visitors of the lobby, which reaches them as the typed
  // message of that name.
  Command(R"(push lobby {"dir":"from","area":"Common","name":"ErrorServerMessage","fields":{"ErrorCode":16001}})");
  EXPECT_EQ(Wait<ErrorServerMessage>(lobby).ErrorCode, 16001);
}

}  // namespace
}  // namespace zedivi::standin
