#pragma once

#include <algorithm>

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
  void Deliver(protocol::ToServerPtr message);
  /// What debug builds log before each request: the class's name, unless a sender has a text of its own.
  virtual std::string DebugName() const;
};

/// The name of a sender that is one form of a template, for the debug log.
template <size_t N>
struct SenderName {
  // Not explicit: it is written as a bare literal among the template's arguments.
  constexpr SenderName(const char (&name)[N]) { std::copy_n(name, N, text); }
  char text[N];
};

template <class Message, SenderName Name>
class PlainRequestSender : public RoomRequestSender {
 public:
  void SendRequest() override { Send<Message>(); }

 protected:
  std::string DebugName() const override { return Name.text; }
};

/// Also sends its request at each item of a stream.
template <class Message, class Stream, SenderName Name>
class StreamRequestSender final : public PlainRequestSender<Message, Name> {
  void MyInitialize() override {
    stream_->Subscribe(*this, [this] { this->SendRequest(); });
  }

  Inject<Stream> stream_;
};

/// Sends the one message that it made, at each item of a stream: the message has no payload.
template <class Message, class Stream, SenderName Name>
class KeptMessageRequestSender final : public RoomRequestSender {
 public:
  void SendRequest() override {
    message_->Channel = data->GameRoomChannel;
    Deliver(message_);
  }

 protected:
  std::string DebugName() const override { return Name.text; }

 private:
  void MyInitialize() override {
    stream_->Subscribe(*this, [this] { SendRequest(); });
  }

  Inject<Stream> stream_;
  const std::shared_ptr<Message> message_ = protocol::MakeMessage<Message>();
};

using PassRequestActionScript = PlainRequestSender<protocol::Pass, "PassRequestActionScript">;
using CoincheRequestActionScript = PlainRequestSender<protocol::Coinche, "CoincheRequestActionScript">;
using SurcoincheRequestActionScript = PlainRequestSender<protocol::Surcoinche, "SurcoincheRequestActionScript">;
using StartGameRequestActionScript = PlainRequestSender<protocol::StartGameRequest, "StartGameRequestActionScript">;
using ExitRequestActionScript = PlainRequestSender<protocol::ExitRequest, "ExitRequestActionScript">;
using InGameActiveRequestActionScript = PlainRequestSender<protocol::InGameActive, "InGameActiveRequestActionScript">;
using InGameInactiveRequestActionScript =
    PlainRequestSender<protocol::InGameInactive, "InGameInactiveRequestActionScript">;
using ReadyRequestActionScript =
    StreamRequestSender<protocol::ReadyNotification, IDeclarationSettlementFinishedStream, "ReadyRequestActionScript">;
using DeclareRequestActionScript =
    KeptMessageRequestSender<protocol::Declare, IDeclareRequestStream, "DeclareRequestActionScript">;
using SkipDeclareRequestActionScript =
    KeptMessageRequestSender<protocol::SkipDeclare, IDeclareSkipRequestStream, "SkipDeclareRequestActionScript">;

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

template <class Message, SenderName Name>
class ContractRequestSender final : public RoomRequestSender {
 public:
  void SendSelectContractRequest(const protocol::CardColor* color, int points);

 protected:
  std::string DebugName() const override { return Name.text; }
};

using SelectContractRequestActionScript =
    ContractRequestSender<protocol::coinche::SelectContract, "SelectContractRequestActionScript">;
using SelectContractAllTrumpNoTrumpRequestActionScript =
    ContractRequestSender<protocol::alltrump::SelectContract, "SelectContractAllTrumpNoTrumpRequestActionScript">;

/// On the system channel.
class ClientPingRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest() override;
};

}  // namespace zedivi::game
