#pragma once

#include "net/online_messenger.h"
#include "protocol/messages/lobby.h"
#include "selfplay/random_player.h"
#include "standin/stand_in.h"
#include "standin/world.h"
#include "support/engine_test.h"

namespace zedivi::standin {

/// A player's connection to one zone, through the game's own online messenger. It logs in and joins the zone's
/// channels by itself, and at a table it says that it is ready wherever the real one does.
class Visitor : public Lifetime {
 public:
  Visitor(const std::string& zone, std::string token);

  template <class Message, class... Values>
  void Send(int64_t channel, Values&&... values) {
    messenger.SendRequest(protocol::MakeMessageOn<Message>(channel, std::forward<Values>(values)...));
  }

  template <class Message>
  std::vector<const Message*> All() const {
    std::vector<const Message*> found;
    for (const protocol::FromServerPtr& message : heard) {
      if (const auto* wanted = message->As<Message>()) found.push_back(wanted);
    }
    return found;
  }

  /// The names of the messages heard on the room's channel.
  std::vector<std::string> RoomNames() const;

  net::BaseMessengerSO messenger;
  std::vector<protocol::FromServerPtr> heard;
  std::vector<net::LocalMessageID> events;
  std::map<std::string, int64_t> channels;
  int64_t room = 0;
  int seat = -1;
  /// Whether it answers questions, at random.
  bool plays = true;
  /// Hears each message first. An answer takes the place of the random one.
  Function<protocol::ToServerPtr(const protocol::IFromServerMessage&)> script;

 private:
  void Hear(const protocol::IFromServerMessage& message);
  bool IsReadyAfter(const protocol::IFromServerMessage& message);

  std::string zone_, token_;
  std::optional<selfplay::RandomPlayer> player_;
  int cards_ = 0, lets_ = 0;
};

/// A whole stand-in, at which one player has signed in.
class ZonesTest : public EngineTest {
 protected:
  ZonesTest();
  void TearDown() override;

  void Command(std::string_view line);
  Visitor& Connect(const std::string& zone, const std::string& token);
  /// Connects, and waits for the channels.
  Visitor& Visit(const std::string& zone, const Account& account);
  /// Goes to a public room by way of the lobby.
  Visitor& SitDown(int roomConfigId);

  /// Runs until the visitor has heard so many of that kind, and gives the last of them. Throws if it never does.
  template <class Message>
  const Message& Wait(const Visitor& visitor, size_t count = 1, Seconds limit = 600s) {
    size_t looked = 0, found = 0;
    const auto enough = [&] {
      for (; looked < visitor.heard.size(); ++looked) found += visitor.heard[looked]->As<Message>() != nullptr;
      return found >= count;
    };
    if (!RunUntil(enough, limit)) throw std::runtime_error("Never heard " + TypeName(typeid(Message)));
    return *visitor.All<Message>()[count - 1];
  }

  StandIn server{host};
  World& world = server.Shared<World>();
  Account& me = world.SignUp("");
  std::list<Visitor> visitors;
};

}  // namespace zedivi::standin
