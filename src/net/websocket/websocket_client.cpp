/*
 * Puts the transport's callbacks on a single WebSocket. Start posts the work; Connect then makes
 * the socket, attaches its callbacks and opens it, and from there the socket's own events raise
 * Connected, ReceiveData and Disconnected. ConnectKO comes only from a host and port that form no
 * valid address; errors of the attempt itself arrive as Disconnected.
 */
#include "net/websocket/websocket_client.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/io/url.h"
#include "net/websocket/socket_streams.h"

namespace zedivi::net {

void WebSocketClient::Start(const std::string& host, int32_t port) {
  const std::string uri = fmt::format("wss://{}:{}/multi", host, port);
  if (Url::Parse(uri)) return Start(uri);
  LogError("Could not find IP Adresses from hostname ! host : {0}, port : {1}", host, port);
  ConnectKO();
}

void WebSocketClient::Start(const std::string& uri) {
  if (IsConnected()) return Connected();
  uriToConnectTo_ = uri;
  Post(routines_, [this] { Connect(uriToConnectTo_).Forget(routines_); });
}

// Takes the address by value, so the coroutine has its own copy if uriToConnectTo_ changes.
Task<> WebSocketClient::Connect(std::string uri) {
  webSocket_ = std::make_unique<WebSocket>(std::move(uri));
  webSocket_->onOpen = [this] {
    WebSocketLogger::Log("WebSocket open");
    Connected();
  };
  webSocket_->onError = [this](const std::string& error) {
    WebSocketLogger::LogError("WebSocket error : {0}", error);
    Disconnected();
  };
  // A close from the server only ends the socket: the error alone tells the messenger that the connection was lost.
  webSocket_->onClosed = [](uint16_t code, const std::string& reason) {
    WebSocketLogger::LogFormat("WebSocket closed with {0} : {1}", code, reason);
  };
  webSocket_->onText = [](const std::string& text) { WebSocketLogger::Log("WebSocket text message : {0}", text); };
  webSocket_->onBinary = [this](const std::vector<uint8_t>& bytes) {
    if (!ReceiveData.HasListeners()) return LogWarning("Data received but no handler was defined !");
    try {
      ReceiveData(bytes);
    } catch (const std::exception&) {
      LogException(std::current_exception());
      Close();
      Disconnected();
    }
  };
  // Opened last, so that no event finds its callback missing.
  webSocket_->Open();
  co_return;
}

void WebSocketClient::SendData(std::span<const uint8_t> bytes) {
  // A failed send raises SendKO but leaves the socket in place.
  if (IsConnected() && webSocket_->Send(bytes)) return;
  Log(LogLevel::Error, webSocket_ ? "webSocket is not Open" : "webSocket is null !");
  SendKO.HasListeners() ? SendKO() : LogError("SendKO is null");
}

void WebSocketClient::Close() {
  // Comes first, so that a start still posted cannot make a socket after this.
  routines_.Renew();
  WebSocketHelper::CloseAndClean(webSocket_.get());
  webSocket_.reset();
}

}  // namespace zedivi::net
