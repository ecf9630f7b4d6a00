#pragma once

#include "engine/di/container.h"
#include "engine/rx/subject.h"
#include "game/game_logic_script.h"

namespace zedivi::game {

/// The base of the handlers of the room's messages. It is the source of `Streams`, whose items differ in type.
/// A handler that starts an animation which the next message must wait for leaves it to the animation to hold the
/// messages, for as long as it plays.
template <class Message, class... Streams>
class TableHandler : public net::MessageHandlerScript<Message>,
                     public Implements<Streams...>,
                     public Subject<typename Streams::Item>... {
 protected:
  template <class Published = Unit>
  void Publish(const Published& item = {}) {
    Subject<Published>::OnNext(item);
  }

  Inject<GameLogicScript> gameModel;
};

/// Adds a handler, and binds it as the streams that it publishes.
template <class Handler>
Handler& AddHandler(Node& node, net::AbstractMessengerSO& messenger) {
  auto& handler = net::AddFor<Handler>(node, messenger);
  node.Context().BindInstance(handler).WithoutSelf();
  return handler;
}

template <class... Handlers>
void AddHandlers(Node& node, net::AbstractMessengerSO& messenger) {
  (AddHandler<Handlers>(node, messenger), ...);
}

}  // namespace zedivi::game
