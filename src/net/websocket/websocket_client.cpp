#include "net/websocket/websocket_client.h"

#include "engine/core/log.h"
#include "engine/io/url.h"
#include "net/websocket/socket_streams.h"

namespace zedivi::net {

void WebSocketClient::Start(const std::string& host, int32_t port) {
  const std::string uri = fmt::format("wss://{}:{}/multi", host, port);
  if (Url::Parse(uri)) return Start(uri);
  LogError("Could not find IP Adresses from hostname ! host : {}, port : {}", host, port);
  ConnectKO();
}

void WebSocketClient::Start(const std::string& uri) {
  if (IsConnected()) return Connected();
  webSocket_ = std::make_unique<WebSocket>(uri);
  webSocket_->onOpen = [this] { Connected(); };
  webSocket_->onError = [this](const std::string&) { Disconnected(); };
  webSocket_->onBinary = [this](const std::vector<uint8_t>& bytes) {
    if (!ReceiveData) return LogWarning("Data received but no handler was defined !");
    try {
      ReceiveData(bytes);
    } catch (const std::exception&) {
      LogException(std::current_exception());
      Close();
      Disconnected();
    }
  };
  webSocket_->Open();
}

void WebSocketClient::SendData(std::span<const uint8_t> bytes) {
  if (IsConnected() && webSocket_->Send(bytes)) return;
  Log(LogLevel::Error, webSocket_ ? "webSocket is not Open" : "webSocket is null !");
  SendKO ? SendKO() : LogError("SendKO is null");
}

void WebSocketClient::Close() {
  WebSocketHelper::CloseAndClean(webSocket_.get());
  webSocket_.reset();
}

}  // namespace zedivi::net
