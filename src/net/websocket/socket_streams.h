#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/container.h"
#include "engine/io/websocket.h"
#include "engine/rx/observable.h"

// One WebSocket that follows a stream of addresses, as streams. Nothing reconnects until a new address comes.

namespace zedivi::net {

using WebSocketPtr = std::shared_ptr<WebSocket>;

// What the user binds: the addresses, and any number of streams of frames to send.
struct IWebSocketUriStream : virtual IObservable<std::string> {};
struct IBinaryMessageToSendStream : virtual IObservable<std::vector<uint8_t>> {};
struct IStringMessageToSendStream : virtual IObservable<std::string> {};

/// Each new socket, not yet opened.
struct IWebSocketStream : virtual IObservable<WebSocketPtr> {};
struct ISocketOpenStream : virtual IObservable<WebSocketPtr> {};
/// The reason's text.
struct ISocketCloseStream : virtual IObservable<std::string> {};
struct ISocketErrorStream : virtual IObservable<std::string> {};
struct IStringMessageStream : virtual IObservable<std::string> {};
struct IBinaryMessageStream : virtual IObservable<std::vector<uint8_t>> {};

/// Signals each time that stream attaches its callback to a new socket.
template <class Stream>
struct IRegisteredStream {
  virtual ~IRegisteredStream() = default;
  virtual Observable<Unit> Registered() const = 0;
};
using ISocketOpenRegisteredStream = IRegisteredStream<ISocketOpenStream>;
using ISocketCloseRegisteredStream = IRegisteredStream<ISocketCloseStream>;
using ISocketErrorRegisteredStream = IRegisteredStream<ISocketErrorStream>;
using IStringMessageRegisteredStream = IRegisteredStream<IStringMessageStream>;
using IBinaryMessageRegisteredStream = IRegisteredStream<IBinaryMessageStream>;

struct WebSocketHelper {
  /// Detaches a socket's callbacks, then closes it if it is open.
  static void CloseAndClean(WebSocket* socket);
};

struct WebSocketStreamsInstaller {
  static void InstallBindings(Container& container);
};
/// After the streams, the user's own included.
struct WebSocketControllersInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::net
