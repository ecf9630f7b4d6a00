#pragma once

#include "net/handler_scripts.h"

// Dispatchers turn what a messenger hands out into events, so that a scene reacts without a handler class:
//
//   OnMessage<LogOKResponse>(network, messenger).Connect(joiner, &JoinChannelScript::SendRequest);

namespace zedivi::net {

using FromServerMessageHandledEvent = Event<protocol::IFromServerMessage>;
using FromServerLocalMessageHandledEvent = Event<LocalMessageID>;

/// A dispatcher's place in a scene, which dispatches nothing of its own.
class GenericMessageActionDispatcherScript final : public Component {
 private:
  void OnStart() override {}
  void OnUpdate() override {}
};

/// The base of a dispatcher that is no handler of a messenger.
class BaseDispatcherScript : public Component {
 protected:
  BaseDispatcherScript() = default;
};

/// Raises its event for the tag that a subclass names.
class AbstractMessageActionDispatcherScript : public AbstractMessageActionHandlerScript {
 public:
  void HandleMessage(const protocol::IFromServerMessage& message) override { fromServerMessageHandled.Invoke(message); }

  FromServerMessageHandledEvent fromServerMessageHandled;
};

template <class Message>
class MessageDispatcherScript final : public MessageHandlerScript<Message> {
 public:
  void HandleTypedMessage(const Message& message) override { fromServerMessageHandled.Invoke(message); }

  Event<Message> fromServerMessageHandled;
};

class LocalMessageActionDispatcherScript final : public AbstractLocalMessageActionHandlerScript {
 public:
  void HandleMessage(const LocalMessageID& id) override { fromServerMessageHandled.Invoke(id); }

  FromServerLocalMessageHandledEvent fromServerMessageHandled;
};

class NoFilterForAllMessageActionDispatcherScript final : public AbstractForAllMessageActionHandlerScript {
 public:
  /// The one accept-all predicate that every instance registers.
  MessageFilterDelegate MessageFilter() const override {
    static const MessageFilterDelegate acceptAll = [](const protocol::IFromServerMessage&) { return true; };
    return acceptAll;
  }
  void HandleMessage(const protocol::IFromServerMessage& message) override { fromServerMessageHandled.Invoke(message); }

  FromServerMessageHandledEvent fromServerMessageHandled;
};

class NoFilterForAllLocalMessageActionDispatcherScript final : public AbstractForAllLocalMessageActionHandlerScript {
 public:
  /// The one accept-all predicate that every instance registers.
  LocalMessageFilterDelegate MessageFilter() const override {
    static const LocalMessageFilterDelegate acceptAll = [](LocalMessageID) { return true; };
    return acceptAll;
  }
  void HandleMessage(const LocalMessageID& id) override { fromServerLocalMessageHandled.Invoke(id); }

  FromServerLocalMessageHandledEvent fromServerLocalMessageHandled;
};

/// Adds a dispatcher of one kind of server message, and gives its event.
template <class Message>
Event<Message>& OnMessage(Node& node, AbstractMessengerSO& messenger) {
  return AddFor<MessageDispatcherScript<Message>>(node, messenger).fromServerMessageHandled;
}

/// Adds a dispatcher of one local event, and gives its event.
inline FromServerLocalMessageHandledEvent& OnLocalMessage(Node& node, AbstractMessengerSO& messenger,
                                                          LocalMessageID id) {
  auto& dispatcher = AddFor<LocalMessageActionDispatcherScript>(node, messenger);
  dispatcher.MessageId = id;
  return dispatcher.fromServerMessageHandled;
}

/// Pumps a messenger. A scene needs one for each messenger that it listens to.
class MessengerPoolerScript final : public Component {
 public:
  Ref<AbstractMessengerSO> messenger;
  bool pollEachFrame = true;
  bool pollEachFixedStep = false;

 private:
  void OnCreated() override {
    OnPhase(Phase::Fixed, *this, [this] { Poll(pollEachFixedStep && IsActiveAndEnabled()); });
  }
  void OnUpdate() override { Poll(pollEachFrame); }
  void Poll(bool wanted) {
    if (wanted && messenger) messenger->CheckMessages();
  }
};

}  // namespace zedivi::net
