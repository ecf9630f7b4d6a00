#pragma once

#include "engine/io/websocket.h"
#include "net/socket_client.h"

namespace zedivi::net {

/// Carries the game's frames as the binary messages of a WebSocket, in place of `SocketClient`.
class WebSocketClient final : public ISocketClient {
 public:
  void Start(const std::string& host, int32_t port) override;
  void Start(const std::string& uri) override;
  /// Data arrives by itself.
  void ReceiveSync() override {}
  void SendData(std::span<const uint8_t> bytes) override;
  bool IsConnected() const override { return webSocket_ && webSocket_->IsOpen(); }
  void Close() override;

 private:
  std::unique_ptr<WebSocket> webSocket_;
};

}  // namespace zedivi::net
