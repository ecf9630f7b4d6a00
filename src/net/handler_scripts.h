#pragma once

#include "engine/scene/node.h"
#include "foundation/session/persistent_data.h"
#include "net/messenger.h"

namespace zedivi::net {

/// Registered with a messenger from its creation to its destruction. Disabling it only mutes it.
class HandlerScript : public Component {
 public:
  Ref<AbstractMessengerSO> messenger;
  bool fireMessageIfDisabled = false;

 protected:
  /// Makes this script's handler, and remembers to unregister from the messenger that is current now.
  template <class Script, class Item>
  Handler<Item> Enlist(void (Script::*handle)(const Item&), Function<void(AbstractMessengerSO&)> unregister) {
    Hold(Subscription([taker = Ref<AbstractMessengerSO>(messenger->CurrentMessenger()), unregister] {
      if (taker) unregister(*taker);
    }));
    return {this, [this, handle](const Item& item) { HandleMessageIfNeeded(handle, item); }};
  }
  /// Enabled, or told to hear while disabled, it handles what it is given; otherwise it lets it pass.
  template <class Script, class Item>
  void HandleMessageIfNeeded(void (Script::*handle)(const Item&), const Item& item) {
    if (IsEnabled() || fireMessageIfDisabled) (static_cast<Script*>(this)->*handle)(item);
  }
};

class AbstractMessageActionHandlerScript : public HandlerScript {
 public:
  virtual int32_t MessageId() const = 0;
  virtual void HandleMessage(const protocol::IFromServerMessage& message) = 0;

 protected:
  void OnCreated() override;

  Inject<PersistentData> data;
};

class AbstractLocalMessageActionHandlerScript : public HandlerScript {
 public:
  virtual void HandleMessage(const LocalMessageID& id) = 0;

  LocalMessageID MessageId = LocalMessageID::CONNECTED;

 protected:
  void OnCreated() override;
};

class AbstractForAllMessageActionHandlerScript : public HandlerScript {
 public:
  virtual MessageFilterDelegate MessageFilter() const = 0;
  virtual void HandleMessage(const protocol::IFromServerMessage& message) = 0;

 protected:
  void OnCreated() override;
};

class AbstractForAllLocalMessageActionHandlerScript : public HandlerScript {
 public:
  virtual LocalMessageFilterDelegate MessageFilter() const = 0;
  virtual void HandleMessage(const LocalMessageID& id) = 0;

 protected:
  void OnCreated() override;
};

/// The base of the handlers of one kind of server message.
template <class Message>
class MessageHandlerScript : public AbstractMessageActionHandlerScript {
 public:
  int32_t MessageId() const final { return Message::kTagId; }
  void HandleMessage(const protocol::IFromServerMessage& message) final {
    HandleTypedMessage(dynamic_cast<const Message&>(message));
  }
  virtual void HandleTypedMessage(const Message& message) = 0;
};

/// Builds one request, with channels from `data`, and hands it to the messenger.
class AbstractRequestSenderScript : public Component {
 public:
  virtual void SendRequest() = 0;

  Ref<AbstractMessengerSO> messenger;

 protected:
  Inject<PersistentData> data;
};

/// Adds a handler, a dispatcher, a sender or a pooler that works with that messenger.
template <class Script>
Script& AddFor(Node& node, AbstractMessengerSO& messenger) {
  auto& script = node.Add<Script>();
  script.messenger = messenger;
  return script;
}

}  // namespace zedivi::net
