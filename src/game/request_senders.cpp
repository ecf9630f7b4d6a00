/*
 * Sends the player's requests to the server. Room requests pass through Deliver, which logs in
 * debug builds and hands the message to the messenger, while the ping goes straight to the
 * messenger without a room channel.
 */
#include "game/request_senders.h"

#include "engine/core/log.h"
#include "foundation/result/exception.h"
#include "protocol/messages/common.h"

namespace zedivi::game {

// Senders whose request carries values leave this in place and offer a method of their own.
void RoomRequestSender::SendRequest() { throw NotImplementedException(); }

std::string RoomRequestSender::DebugName() const {
  const std::string name = TypeName(typeid(*this));
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void RoomRequestSender::Deliver(protocol::ToServerPtr message) {
  if (kDebugBuild) LogInfo("{}", DebugName());
  messenger->SendRequest(std::move(message));
}

template <class Message, SenderName Name>
void ContractRequestSender<Message, Name>::SendSelectContractRequest(const protocol::CardColor* color, int points) {
  // The colour is dereferenced here and in the send, so it must not be null.
  LogDebug("SendSelectContractRequest color:{} points:{}", color->ToString(), points);
  Send<Message>(static_cast<uint8_t>(color->Value), points);
}

// The method's body is in this file, so a message type used elsewhere needs its instantiation here
// to link.
template class ContractRequestSender<protocol::coinche::SelectContract, "SelectContractRequestActionScript">;
template class ContractRequestSender<protocol::alltrump::SelectContract,
                                     "SelectContractAllTrumpNoTrumpRequestActionScript">;

void ClientPingRequestActionScript::SendRequest() {
  LogDebug("ClientPingRequestActionScript");
  messenger->SendRequest(protocol::MakeMessage<protocol::ClientPingRequest>());
}

}  // namespace zedivi::game
