#pragma once

#include <list>
#include <map>
#include <set>

#include "protocol/codec/frame.h"
#include "standin/stand_in.h"

namespace zedivi::standin {

struct Account;

/// One connection to a zone.
class Client final : public Lifetime {
 public:
  explicit Client(Connection& connection) : connection_(connection) {}

  void Send(int64_t channel, const protocol::IFromServerMessage& message);
  /// Sends a message on the channel of a request.
  template <class Message, class... Values>
  void Answer(const protocol::IToServerMessage& request, Values&&... values) {
    Send(request.Channel, *protocol::MakeMessage<Message>(std::forward<Values>(values)...));
  }
  void Close() { connection_->Close(); }

  /// Null until the login.
  Account* account = nullptr;
  /// The named channels that it has joined.
  std::set<int64_t> channels;

 private:
  friend class Zone;

  Ref<Connection> connection_;
  protocol::FrameCutter cutter_;
};

/// A server of the game protocol. It does the system channel's work itself: the policy document, the login, channel
/// joins and pings.
class Zone {
 public:
  using Request = protocol::IToServerMessage;

  /// The zone "lumo.<name>", behind the listener `name`, with its channels by name.
  Zone(StandIn& standIn, std::string name, std::map<std::string, int64_t> channels);

  template <class Message>
  void On(int64_t channel, Function<void(Client&, const Message&)> handle) {
    handlers_[{channel, Message::kTagId}] = [handle](Client& client, const Request& request) {
      handle(client, *request.As<Message>());
    };
  }

  int Port() const { return port_; }
  /// Host and port joined by a colon.
  std::string Address() const;
  /// The account's latest connection, or null.
  Client* ClientOf(const Account& account);

  /// For the other requests of a player who has logged in.
  Function<void(Client&, const Request&)> onOtherRequest = [](Client&, const Request&) {};
  /// When the connection of a player who had logged in has ended.
  Function<void(Client&)> onGone = [](Client&) {};

 private:
  void Accept(Connection& connection);
  void Receive(Client& client, protocol::ByteSpan bytes);
  void Handle(Client& client, const Request& request);
  void PingLater(Client& client);

  StandIn& standIn_;
  std::string name_;
  std::map<std::string, int64_t> channels_;
  int port_;
  std::map<std::pair<int64_t, int32_t>, Function<void(Client&, const Request&)>> handlers_;
  std::list<Client> clients_;
};

}  // namespace zedivi::standin
