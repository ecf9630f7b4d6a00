#include "game/request_senders.h"

#include "engine/core/log.h"
#include "foundation/result/exception.h"
#include "protocol/messages/common.h"

namespace zedivi::game {

void RoomRequestSender::SendRequest() { throw NotImplementedException(); }

std::string RoomRequestSender::DebugName() const { return TypeName(typeid(*this)); }

void RoomRequestSender::Deliver(protocol::ToServerPtr message) {
  if (kDebugBuild) LogInfo("{}", DebugName());
  messenger->SendRequest(std::move(message));
}

template <class Message>
void ContractRequestSender<Message>::SendSelectContractRequest(const protocol::CardColor* color, int points) {
  LogDebug("SendSelectContractRequest color:{} points:{}", color->ToString(), points);
  Send<Message>(static_cast<uint8_t>(color->Value), points);
}

template class ContractRequestSender<protocol::coinche::SelectContract>;
template class ContractRequestSender<protocol::alltrump::SelectContract>;

void ClientPingRequestActionScript::SendRequest() {
  LogDebug("ClientPingRequestActionScript");
  messenger->SendRequest(protocol::MakeMessage<protocol::ClientPingRequest>());
}

}  // namespace zedivi::game
