#include "standin/zones_test.h"

#include "engine/io/text.h"
#include "protocol/messages/alltrump.h"
#include "protocol/messages/catalog.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/common.h"
#include "protocol/messages/declaration.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"
#include "standin/zones/dealer.h"

namespace zedivi::standin {

using namespace protocol;
using net::LocalMessageID;

Visitor::Visitor(const std::string& zone, std::string token)
    : messenger(zone, "lumo." + zone), zone_(zone), token_(std::move(token)) {
  OnPhase(Phase::Update, *this, [this] { messenger.CheckMessages(); });
  const auto onEvent = [this](LocalMessageID id) {
    events.push_back(id);
    if (id == LocalMessageID::CONNECT) messenger.Connect();
    if (id == LocalMessageID::DISCONNECT) messenger.FlushMessages();
    if (id == LocalMessageID::CONNECTED) Send<LoginRequest>(0, "lumo." + zone_, token_, kClientType);
  };
  messenger.RegisterForAllLocalActionMessagerHandler([](LocalMessageID) { return true; }, {*this, onEvent});
  messenger.RegisterForAllActionMessagerHandler([](const IFromServerMessage&) { return true; },
                                                {*this, [this](const IFromServerMessage& message) { Hear(message); }});
  messenger.InitNetwork();
}

std::vector<std::string> Visitor::RoomNames() const {
  std::vector<std::string> names;
  for (const FromServerPtr& message : heard) {
    if (message->Channel == room) names.emplace_back(KindOf(*message).name);
  }
  return names;
}

void Visitor::Hear(const IFromServerMessage& message) {
  const Bytes payload = message.ToByteArray();
  // The handler gets only a reference, so the message is encoded and decoded again to make a copy
  // that `heard` can own.
  heard.push_back(std::dynamic_pointer_cast<const IFromServerMessage>(
      DecodeFrame(Direction::FromServer, {message.GetTagId(), message.Channel, payload})));

  if (message.As<LogOKResponse>()) {
    // One channel in the game zone and two elsewhere: Visit waits for just these counts.
    for (const std::string& name : Split(zone_ == "game" ? "GameServerLobby" : "GameLobby RelationshipLobby", ' ')) {
      Send<JoinChannelRequest>(0, name);
    }
  }
  if (const auto* joined = message.As<JoinChannelOKResponse>()) channels[joined->Name] = joined->ChannelId;
  if (dynamic_cast<const JoinedRoom*>(&message)) room = message.Channel;
  // The dot keeps the player 12 from being taken for the player 123, whose token also starts with
  // 12.
  if (const auto* in = message.As<PlayerIn>(); in && token_.starts_with(in->Uid + '.')) {
    player_.emplace(seat = in->PlayerIndex, 7);
  }
  if (IsReadyAfter(message)) Send<ReadyNotification>(room);

  ToServerPtr answer = player_ ? player_->Answer(message) : nullptr;
  if (!plays) answer = nullptr;
  // A script is heard even when `plays` is off. If it gives null, the random answer, if there is
  // one, still goes out.
  if (const ToServerPtr scripted = script ? script(message) : nullptr) answer = scripted;
  if (!answer) return;
  std::const_pointer_cast<IToServerMessage>(answer)->Channel = room;
  messenger.SendRequest(answer);
}

bool Visitor::IsReadyAfter(const IFromServerMessage& message) {
  if (message.As<UpdateOpenPlayerNotification>()) lets_ = 0;
  // The count runs on from trick to trick, so the player is ready after the cards 4, 8, 12 and so
  // on.
  if (message.As<PlayedCardNotification>()) return ++cards_ % 4 == 0;
  // Only a refusal raises `lets_`, since an accepted trump ends the condition before the
  // increment. The fourth refusal since the last UpdateOpenPlayerNotification makes the player
  // ready.
  if (const auto* answer = message.As<AcceptedTrumpNotification>()) return !answer->Value && ++lets_ == 4;
  return KindOf(message).name.starts_with("DeclarationSettlement") ||
         IsAnyOf<StartingGame, coinche::SelectedContractNotification, alltrump::SelectedContractNotification,
                 RoundOverNotification, RoundOverWithDeclarationNotification, EndGameStatsNotification>(message);
}

ZonesTest::ZonesTest() {
  world.lastSignedIn = me.id;
  MainConfig().SetString("ServerHost", world.lobby.gsip);
  MainConfig().SetInt("ServerPort", world.lobby.gsport);
  MainConfig().SetString("GameServerHost", world.lobby.gsip);
  MainConfig().SetInt("GameServerPort", server.PortOf("game"));
  Command("table thinkSeconds 0.05");
}

void ZonesTest::TearDown() {
  // The visitors go first, while the application that their messengers run on still exists.
  visitors.clear();
  EngineTest::TearDown();
}

void ZonesTest::Command(std::string_view line) {
  const Json answer = server.Command(line);
  EXPECT_TRUE(answer["ok"].AsBool()) << line << ": " << answer.Dump();
}

Visitor& ZonesTest::Connect(const std::string& zone, const std::string& token) {
  return visitors.emplace_back(zone, token);
}

Visitor& ZonesTest::Visit(const std::string& zone, const Account& account) {
  Visitor& visitor = Connect(zone, account.token);
  Wait<JoinChannelOKResponse>(visitor, zone == "game" ? 1 : 2);
  return visitor;
}

Visitor& ZonesTest::SitDown(int roomConfigId) {
  Visitor& lobby = Visit("lobby", me);
  lobby.Send<JoinGameRoomRequest>(lobby.channels["GameLobby"], roomConfigId, "");
  EXPECT_EQ(Wait<JoinGameRoomOK>(lobby).GameServer, fmt::format("127.0.0.1:{}", server.PortOf("game")));
  Visitor& table = Visit("game", me);
  table.Send<JoinRoomRequest>(table.channels["GameServerLobby"], roomConfigId);
  Wait<RoomStatus>(table);
  return table;
}

}  // namespace zedivi::standin
