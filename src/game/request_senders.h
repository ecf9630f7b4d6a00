#pragma once

#include "game/declarations/declarations.h"
#include "net/handler_scripts.h"
#include "protocol/messages/alltrump.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"

// The player's requests. A sender checks nothing and waits for nothing: the server answers with notifications.

namespace zedivi::game {

/// The base of the senders on the room's channel.
class RoomRequestSender : public net::AbstractRequestSenderScript {
 public:
  /// Throws for a request that needs arguments.
  void SendRequest() override;

 protected:
  template <class Message, class... Values>
  void Send(Values... values) {
    Deliver(protocol::MakeMessageOn<Message>(data->GameRoomChannel, values...));
  }
  /// What debug builds log before each request: the class's name, unless a sender has a text of its own.
  virtual std::string DebugName() const;
  void Deliver(protocol::ToServerPtr message);
};

template <class Message>
class PlainRequestSender : public RoomRequestSender {
 public:
  void SendRequest() override { Send<Message>(); }
};

/// Also sends its request at each item of a stream.
template <class Message, class Stream>
class StreamRequestSender final : public PlainRequestSender<Message> {
  void MyInitialize() override {
    stream_->Subscribe(*this, [this] { this->SendRequest(); });
  }

  Inject<Stream> stream_;
};

/// Sends at each item of a stream one message made with the sender and sent again at every press, on the room's
/// channel of that press.
template <class Message, class Stream>
class ReusedRequestSender final : public RoomRequestSender {
 public:
  void SendRequest() override {
    message_->Channel = data->GameRoomChannel;
    Deliver(message_);
  }

 private:
  void MyInitialize() override {
    stream_->Subscribe(*this, [this] { SendRequest(); });
  }

  Inject<Stream> stream_;
  const std::shared_ptr<Message> message_ = protocol::MakeMessage<Message>();
};

using PassRequestActionScript = PlainRequestSender<protocol::Pass>;
using CoincheRequestActionScript = PlainRequestSender<protocol::Coinche>;
using SurcoincheRequestActionScript = PlainRequestSender<protocol::Surcoinche>;
using StartGameRequestActionScript = PlainRequestSender<protocol::StartGameRequest>;
using ExitRequestActionScript = PlainRequestSender<protocol::ExitRequest>;
using InGameActiveRequestActionScript = PlainRequestSender<protocol::InGameActive>;
using InGameInactiveRequestActionScript = PlainRequestSender<protocol::InGameInactive>;
using ReadyRequestActionScript = StreamRequestSender<protocol::ReadyNotification, IDeclarationSettlementFinishedStream>;
using DeclareRequestActionScript = ReusedRequestSender<protocol::Declare, IDeclareRequestStream>;
using SkipDeclareRequestActionScript = ReusedRequestSender<protocol::SkipDeclare, IDeclareSkipRequestStream>;

class PlayCardRequestActionScript final : public RoomRequestSender {
 public:
  void PlayCardRequest(int cardId) { Send<protocol::PlayCard>(static_cast<uint8_t>(cardId)); }
};

class AcceptTrumpRequestActionScript final : public RoomRequestSender {
 public:
  void SendAcceptTrumpRequest(bool value) { Send<protocol::AcceptTrump>(value); }
};

class SelectTrumpRequestActionScript final : public RoomRequestSender {
 public:
  /// 0 lets.
  void SendSelectTrumpRequest(int color) { Send<protocol::SelectTrump>(static_cast<uint8_t>(color)); }
};

template <class Message>
class ContractRequestSender final : public RoomRequestSender {
 public:
  void SendSelectContractRequest(const protocol::CardColor* color, int points);
};

using SelectContractRequestActionScript = ContractRequestSender<protocol::coinche::SelectContract>;
using SelectContractAllTrumpNoTrumpRequestActionScript = ContractRequestSender<protocol::alltrump::SelectContract>;

/// On the system channel.
class ClientPingRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest() override;
};

}  // namespace zedivi::game
