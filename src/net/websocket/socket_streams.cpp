/*
 * Turns a stream of addresses into sockets, and the callbacks of the newest socket into streams.
 * Each address makes a socket that replaces the one before; each subscribed SlotStream then moves
 * its callback over to it and signals on registered_. Opening is left to whoever receives the
 * socket, once those signals have come.
 */
#include "net/websocket/socket_streams.h"

#include "foundation/streams/bindings.h"
#include "foundation/streams/streams.h"

namespace zedivi::net {
namespace {

class AutoCreateAsSoonAsWeHaveUriWebSocketStream final : public AbstractBasicStream<WebSocketPtr, IWebSocketStream> {
  Observable<WebSocketPtr> Describe() override {
    const auto replace = [](const WebSocketPtr& previous, const std::string& uri) {
      WebSocketHelper::CloseAndClean(previous.get());
      return std::make_shared<WebSocket>(uri);
    };
    // Scan starts from null, so the first address closes nothing. Without Share each subscriber
    // would run its own Scan and make its own socket.
    return webSocketUriStream_->Scan(WebSocketPtr(), replace).Share();
  }

  Inject<IWebSocketUriStream> webSocketUriStream_;
};

/// The calls of one callback slot of whichever socket is the newest.
template <class Stream, auto kSlot>
class SlotStream final : public AbstractBasicStream<typename Stream::Item, Stream, IRegisteredStream<Stream>> {
  using T = typename Stream::Item;

  Observable<Unit> Registered() const override { return registered_; }

  Observable<T> Describe() override {
    return webSocketStream_->SwitchMap([this](const WebSocketPtr& socket) { return CallsOf(socket); }).Share();
  }

  Observable<T> CallsOf(const WebSocketPtr& socket) {
    return rx::Create<T>([this, socket](Observer<T> observer) {
      if constexpr (std::is_same_v<T, WebSocketPtr>) {
        (*socket).*kSlot = [observer, socket] { observer.OnNext(socket); };
      } else {
        // The item is the callback's last argument.
        (*socket).*kSlot = [observer](const auto&... arguments) {
          // For example, onClosed gets a code and a reason, so index 1 of the two picks the
          // reason.
          observer.OnNext(std::get<sizeof...(arguments) - 1>(std::tie(arguments...)));
        };
      }
      // Also breaks the cycle of an open callback that holds its own socket.
      observer.Life().Hold(Subscription([socket] { (*socket).*kSlot = nullptr; }));
      // Signalled last, because the signal can lead straight to Open.
      registered_.OnNext();
    });
  }

  Inject<IWebSocketStream> webSocketStream_;
  Subject<> registered_;
};

using BinaryMessageStream = SlotStream<IBinaryMessageStream, &WebSocket::onBinary>;
using SocketCloseStream = SlotStream<ISocketCloseStream, &WebSocket::onClosed>;
using SocketOpenStream = SlotStream<ISocketOpenStream, &WebSocket::onOpen>;
using SocketErrorStream = SlotStream<ISocketErrorStream, &WebSocket::onError>;
using StringMessageStream = SlotStream<IStringMessageStream, &WebSocket::onText>;

}  // namespace

void WebSocketHelper::CloseAndClean(WebSocket* socket) {
  if (!socket) return;
  // The callbacks go first, so that a closing made here raises no event.
  socket->onBinary = nullptr;
  socket->onClosed = nullptr;
  socket->onError = nullptr;
  socket->onText = nullptr;
  socket->onOpen = nullptr;
  if (socket->IsOpen()) socket->Close();
}

void WebSocketStreamsInstaller::InstallBindings(Container& container) {
  container.Bind<AutoCreateAsSoonAsWeHaveUriWebSocketStream>();
  BindStream<BinaryMessageStream>(container);
  BindStream<SocketCloseStream>(container);
  BindStream<SocketOpenStream>(container);
  BindStream<SocketErrorStream>(container);
  BindStream<StringMessageStream>(container);
}

}  // namespace zedivi::net
