#pragma once

#include "engine/async/task.h"
#include "engine/io/websocket.h"
#include "net/socket_client.h"

namespace zedivi::net {

/// Where the game transport's connection states and messages are traced. It keeps them silent.
struct WebSocketLogger {
  static inline bool ShowLog = false;

  template <class... Args>
  static void Log(std::string_view, const Args&...) {}
  template <class... Args>
  static void LogFormat(std::string_view, const Args&...) {}
  template <class... Args>
  static void LogError(std::string_view, const Args&...) {}
  template <class... Args>
  static void LogWarning(std::string_view, const Args&...) {}
};

/// Carries the game's frames as the binary messages of a WebSocket, in place of `SocketClient`.
class WebSocketClient final : public ISocketClient {
 public:
  void Start(const std::string& host, int32_t port) override;
  /// Connects at once when open; otherwise the socket is made and opened among the main loop's next posted work.
  void Start(const std::string& uri) override;
  /// Data arrives by itself.
  void ReceiveSync() override {}
  void SendData(std::span<const uint8_t> bytes) override;
  bool IsConnected() const override { return webSocket_ && webSocket_->IsOpen(); }
  /// Also drops a start that has not run yet.
  void Close() override;

 private:
  /// Makes the socket for the address, attaches its callbacks and opens it.
  Task<> Connect(std::string uri);

  std::unique_ptr<WebSocket> webSocket_;
  /// The address of the last `Start`.
  std::string uriToConnectTo_;
  /// Owns the starts still to run.
  Lifetime routines_;
};

}  // namespace zedivi::net
