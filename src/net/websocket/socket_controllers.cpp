/*
 * Drives the socket streams: opens each new socket, sends the user's frames through it and closes
 * the last opened one at the end. Control starts with HandlerInitializationController, whose
 * subscription makes the event streams attach their callbacks to a socket. Each attachment
 * signals, and the opener waits for all five signals before it calls Open. The opening then lets
 * the senders write, until the closing or the next socket ends their turn.
 */
#include "engine/core/log.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "net/websocket/socket_streams.h"

namespace zedivi::net {
namespace {

/// Opens each socket once its five callbacks are attached, so that no event can be missed.
class OpenWebSocketController final : public AbstractController {
  // Zip pairs by position: the second socket waits for the second signal of each stream. This
  // holds only while each stream signals once for each socket; a signal too many would count for
  // the next socket and could open it early.
  void InitializeController() override {
    Observable<WebSocketPtr> ready = *webSocketStream_;
    for (const auto& registered :
         {socketCloseRegisteredStream_->Registered(), socketOpenRegisteredStream_->Registered(),
          socketErrorRegisteredStream_->Registered(), binaryMessageRegisteredStream_->Registered(),
          stringMessageRegisteredStream_->Registered()}) {
      ready = ready.Zip(registered, [](const WebSocketPtr& socket, Unit) { return socket; });
    }
    ready.Subscribe(*this, [](const WebSocketPtr& socket) { socket->Open(); });
  }

  Inject<IWebSocketStream> webSocketStream_;
  Inject<ISocketCloseRegisteredStream> socketCloseRegisteredStream_;
  Inject<ISocketOpenRegisteredStream> socketOpenRegisteredStream_;
  Inject<ISocketErrorRegisteredStream> socketErrorRegisteredStream_;
  Inject<IBinaryMessageRegisteredStream> binaryMessageRegisteredStream_;
  Inject<IStringMessageRegisteredStream> stringMessageRegisteredStream_;
};

/// Writes the user's frames to the newest socket from its opening to its closing. Of those made before the opening,
/// only the latest is sent.
template <class Outgoing>
class SenderController final : public AbstractController {
  using Frame = typename Outgoing::Item;
  static constexpr bool kBinary = std::is_same_v<Outgoing, IBinaryMessageToSendStream>;

  void InitializeController() override {
    std::vector<Observable<Frame>> streams;
    for (const auto* stream : toSend_.Get()) streams.emplace_back(*stream);
    // Binding no stream to send is allowed; only the binary sender logs it.
    if (streams.empty()) {
      if (kBinary) LogInfo("BinaryMessageSenderController : No binaryMessageToSendStream is defined.");
      return;
    }
    const auto sending = [this, frames = rx::Merge(streams)](const WebSocketPtr& socket) {
      // CombineLatest emits once both sides have a value, then on each change. If A and B come
      // before the opening, the opening emits B; a later C is emitted at once.
      return frames.CombineLatest(*socketOpenStream_, [](const Frame& frame, const WebSocketPtr&) { return frame; })
          .Do([socket](const Frame& frame) {
            if constexpr (kBinary) {
              socket->Send(frame);
            } else {
              socket->SendText(frame);
            }
          })
          .TakeUntil(*socketCloseStream_);
    };
    // A new socket ends the subscription made for the previous one, so frames then go to the new
    // one alone.
    webSocketStream_->SwitchMap(sending).Subscribe(*this, [] {});
  }

  Inject<IWebSocketStream> webSocketStream_;
  Inject<ISocketOpenStream> socketOpenStream_;
  Inject<ISocketCloseStream> socketCloseStream_;
  InjectAll<Outgoing> toSend_;
};

using BinaryMessageSenderController = SenderController<IBinaryMessageToSendStream>;
using StringMessageSenderController = SenderController<IStringMessageToSendStream>;

/// Closes the last socket that opened when the context ends.
class CloseWebSocketController final : public AbstractController {
 public:
  void Dispose() override {
    AbstractController::Dispose();
    // CloseAndClean accepts null, which is what it gets when no socket has opened.
    WebSocketHelper::CloseAndClean(currentOpenedSocket_.get());
  }

 private:
  void InitializeController() override {
    socketOpenStream_->Subscribe(*this, [this](const WebSocketPtr& socket) { currentOpenedSocket_ = socket; });
  }

  Inject<ISocketOpenStream> socketOpenStream_;
  WebSocketPtr currentOpenedSocket_;
};

/// Keeps the five event streams subscribed, so that every socket gets all its callbacks.
class HandlerInitializationController final : public AbstractController {
  void InitializeController() override {
    // The values are ignored; the subscription is the point. A stream attaches its callback only
    // when subscribed, so one that nobody listens to would never signal and the socket would stay
    // unopened.
    rx::Merge(binaryMessageStream_->AsUnit(), socketCloseStream_->AsUnit(), socketErrorStream_->AsUnit(),
              socketOpenStream_->AsUnit(), stringMessageStream_->AsUnit())
        .Subscribe(*this, [] {});
  }

  Inject<IBinaryMessageStream> binaryMessageStream_;
  Inject<IStringMessageStream> stringMessageStream_;
  Inject<ISocketCloseStream> socketCloseStream_;
  Inject<ISocketErrorStream> socketErrorStream_;
  Inject<ISocketOpenStream> socketOpenStream_;
};

}  // namespace

void WebSocketControllersInstaller::InstallBindings(Container& container) {
  // Bound ahead of the controller that subscribes the event streams: the opener would miss a
  // signal sent before it listens.
  BindController<OpenWebSocketController>(container);
  BindController<BinaryMessageSenderController>(container);
  BindController<StringMessageSenderController>(container);
  BindController<CloseWebSocketController>(container);
  BindController<HandlerInitializationController>(container);
}

}  // namespace zedivi::net
