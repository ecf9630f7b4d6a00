/*
 * Registers the four kinds of handler script with their messenger on creation, while Enlist keeps
 * the matching unregistration for later. The messenger must be set before OnCreated runs, as it is
 * dereferenced at once. Unregistration goes to the messenger that Enlist remembered, passed in as
 * taker, even if the script's field names another by then.
 */
#include "net/handler_scripts.h"

namespace zedivi::net {

void AbstractMessageActionHandlerScript::OnCreated() {
  const auto unregister = [this, id = MessageId()](AbstractMessengerSO& taker) {
    taker.UnRegisterActionMessagerHandler(id, *this);
  };
  messenger->RegisterActionMessagerHandler(MessageId(),
                                           Enlist(&AbstractMessageActionHandlerScript::HandleMessage, unregister));
}

void AbstractLocalMessageActionHandlerScript::OnCreated() {
  // Copies the id, since the public field can change after registration and unregistering needs
  // the id that was registered.
  const auto unregister = [this, id = MessageId](AbstractMessengerSO& taker) {
    taker.UnRegisterLocalActionMessageHandler(id, *this);
  };
  messenger->RegisterLocalActionMessageHandler(
      MessageId, Enlist(&AbstractLocalMessageActionHandlerScript::HandleMessage, unregister));
}

void AbstractForAllMessageActionHandlerScript::OnCreated() {
  // With no id to go by, the script itself is what the messenger is given to unregister.
  const auto unregister = [this](AbstractMessengerSO& taker) { taker.UnRegisterForAllActionMessagerHandler(*this); };
  messenger->RegisterForAllActionMessagerHandler(
      MessageFilter(), Enlist(&AbstractForAllMessageActionHandlerScript::HandleMessage, unregister));
}

void AbstractForAllLocalMessageActionHandlerScript::OnCreated() {
  const auto unregister = [this](AbstractMessengerSO& taker) {
    taker.UnRegisterForAllLocalActionMessagerHandler(*this);
  };
  messenger->RegisterForAllLocalActionMessagerHandler(
      MessageFilter(), Enlist(&AbstractForAllLocalMessageActionHandlerScript::HandleMessage, unregister));
}

}  // namespace zedivi::net
