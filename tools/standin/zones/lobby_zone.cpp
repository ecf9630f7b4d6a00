/*
 * Answers the lobby's requests about rooms, unfinished games, friends and invitations. It seats
 * nobody: an accepted request yields the address of the game zone, with a room id and a secret for
 * a private room, and the client takes its seat by a join request there, where the conditions are
 * checked again. Both zones work on the rooms held by Zones, so a secret written here is the one
 * compared there.
 */
#include "engine/io/text.h"
#include "foundation/session/const.h"
#include "protocol/messages/lobby.h"
#include "standin/zones/zones.h"

namespace zedivi::standin {
namespace {

using namespace protocol;

// A scripted refusal goes before the real checks. A null config skips the comparison of room types
// and is left to Objection, which has to refuse it, as CreatePrivateRoom dereferences the config
// afterwards.
std::optional<int> RefusalToAssign(Zones& zones, const Client& client, const GameRoomConfig5* config, bool isPrivate) {
  if (const auto error = zones.scenario.TakeRefusal(Step::Assign)) return error;
  if (config && config->InviteAllowed != isPrivate) return Const::BadRoomType;
  return zones.Objection(*client.account, config);
}

void AssignPublicRoom(Zones& zones, Client& client, const JoinGameRoomRequest& request) {
  const auto error = RefusalToAssign(zones, client, zones.world.FindRoom(request.GameRoomConfigId), false);
  if (error) return client.Answer<JoinGameRoomKO>(request, *error, request.RequestUid);
  client.Answer<JoinGameRoomOK>(request, request.GameRoomConfigId, zones.game.Address(), request.RequestUid);
}

void CreatePrivateRoom(Zones& zones, Client& client, const CreatePrivateGameRoomRequest& request) {
  const GameRoomConfig5* config = zones.world.FindRoom(request.GameRoomConfigId);
  const auto error = RefusalToAssign(zones, client, config, true);
  if (error) return client.Answer<CreatePrivateGameRoomKO>(request, *error, request.RequestUid);
  // The creator is given the secret of the room itself, which admits whoever presents it;
  // ReserveSeat hands out one for a single user.
  const Room& room = zones.OpenRoom(*config);
  client.Answer<CreatePrivateGameRoomOK>(request, config->RoomConfigId, room.id, zones.game.Address(), room.secret,
                                         request.RequestUid);
}

void ReserveSeat(Zones& zones, Client& client, const JoinPrivateGameRoomRequest& request) {
  Room* room = zones.FindRoom(request.RoomId);
  // With an unknown room no scripted refusal is used up, since RefusalToAssign is not called.
  const auto error = room ? RefusalToAssign(zones, client, &room->config, true) : Const::BadGameHash;
  if (error) return client.Answer<JoinPrivateGameRoomKO>(request, request.RoomId, *error, request.RequestUid);
  // A second request replaces the user's earlier secret, which then no longer admits them. No seat
  // is held back: the game zone can still answer that the room is full.
  const std::string& secret = room->reservations[client.account->id] = zones.NewSecret();
  client.Answer<JoinPrivateGameRoomOK>(request, room->config.RoomConfigId, room->id, zones.game.Address(), secret,
                                       request.RequestUid);
}

void OfferOnGoingGame(Zones& zones, Client& client, const AskForOnGoingGame& request) {
  const Room* room = zones.PlaceOf(*client.account).room;
  if (!room || room->GetStage() != Room::Stage::Playing) return client.Answer<NoOnGoingGameAnswer>(request);
  // The room id is sent a second time as the id of the game, which HearOfferAnswer compares with
  // `GamePlayUUID`.
  client.Answer<YesOnGoingGameAnswer>(request, room->config.RoomConfigId, room->id, zones.game.Address(), room->id);
}

void HearOfferAnswer(Zones& zones, Client& client, const OnGoingGameProposalResponse& answer) {
  const Zones::Place place = zones.PlaceOf(*client.account);
  // Declining resigns the seat, which loses a game under way. The id must match, so that a late
  // answer about one game does not give up another. Accepting changes nothing here, as the client
  // comes back through the game zone.
  if (place && !answer.Accept && place.room->id == answer.GamePlayUUID) place.room->Resign(place.seat);
}

void ListFriends(Zones& zones, Client& client, const FriendsAndStatusRequest& request) {
  std::vector<FriendsAndStatus> friends;
  for (const int id : client.account->friends) {
    // Ids without an account are left out of the answer.
    const Account* other = zones.world.Find(id);
    if (other) friends.push_back({other->Uid(), static_cast<int>(zones.StatusOf(*other))});
  }
  client.Answer<FriendsAndStatusAnswer>(request, friends);
}

template <class Request, class Accepted, class Refused>
void InviteToRoom(Zones& zones, Client& client, const Request& request) {
  if (const auto error = zones.scenario.TakeRefusal(Step::Invite)) return client.Answer<Refused>(request, *error);
  Room* room = zones.FindRoom(request.RoomId);
  // Inviting is for those who sit in the room; others get the same error as for an unknown room.
  if (!room || !room->SeatOf(*client.account)) return client.Answer<Refused>(request, Const::BadGameHash);
  for (const std::string& uid : request.UserIds) {
    // Text that is not a number is looked up as id 0.
    Account* invited = zones.world.Find(ParseInt(uid).value_or(0));
    if (!invited) return client.Answer<Refused>(request, Const::RoomEmptyReservationFailed);
    zones.Invite(*client.account, *invited, *room);
  }
  client.Answer<Accepted>(request);
}

}  // namespace

void InstallLobbyZone(Zones& zones) {
  // The request type is deduced from the handler's signature, so a handler is registered for
  // exactly the message it takes. InviteToRoom has to name its types, because its answers do not
  // appear in its parameters.
  const auto serve = [&]<class Request>(int64_t channel, void (*handle)(Zones&, Client&, const Request&)) {
    zones.lobby.On<Request>(channel, std::bind_front(handle, std::ref(zones)));
  };
  zones.lobby.On<GameRoomsConfigRequest5>(kLobbyChannel, [&zones](Client& client, const Zone::Request& request) {
    client.Answer<GameRoomsConfigAnswer5>(request, zones.world.rooms);
  });
  serve(kLobbyChannel, AssignPublicRoom);
  serve(kLobbyChannel, CreatePrivateRoom);
  serve(kLobbyChannel, ReserveSeat);
  serve(kLobbyChannel, OfferOnGoingGame);
  serve(kLobbyChannel, HearOfferAnswer);
  serve(kRelationshipChannel, ListFriends);
  serve(kRelationshipChannel, InviteToRoom<InviteFriendsToRoom, InviteFriendsToRoomOK, InviteFriendsToRoomKO>);
  serve(kRelationshipChannel, InviteToRoom<InviteUsersToRoom, InviteUsersToRoomOK, InviteUsersToRoomKO>);
}

}  // namespace zedivi::standin
