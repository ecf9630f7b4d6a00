#include "net/socket_client.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/io/tcp.h"
#include "engine/io/url.h"

namespace zedivi::net {

constexpr size_t kReceiveSize = 1024;

SocketClient::SocketClient() = default;
SocketClient::~SocketClient() = default;

void SocketClient::Start(const std::string& host, int32_t port) {
  LogDebug("SOCKET CLIENT : Trying to connect !");
  if (connected_ && clientSocket_->Available() > 0) {
    LogDebug("SOCKET CLIENT : Seems to be already connected !");
    return Connected();
  }
  LogDebug("SOCKET CLIENT : Creating the Socket !");
  Close();
  clientSocket_ = std::make_unique<TcpConnection>(host, port);
  clientSocket_->onConnectDone = [this](bool connected) { HandleConnectDone(connected); };
}

void SocketClient::Start(const std::string& uri) {
  const auto url = Url::Parse(uri);
  url ? Start(url->host, url->port) : Start({}, 0);
}

void SocketClient::HandleConnectDone(bool connected) {
  for (const auto& failure : clientSocket_->AddressErrors()) LogError("Connection exception : {}", failure);
  connected_ = connected;
  if (connected) return Connected();
  if (clientSocket_->AddressErrors().empty()) LogError("Could not find IP Adresses from hostname !");
  ConnectKO();
}

void SocketClient::ReceiveSync() {
  if (!connected_) return LogDebug("SocketClient : Socket is null, this must be the sign we are changing scene");
  if (!clientSocket_->Error().empty() && clientSocket_->Available() > 0 && !errorReported_) {
    // The bytes that came before the failure are still read and handed on; the end is reported once they are.
    errorReported_ = true;
    LogError("Error On Socket : {}", connected_ ? "True" : "False");
  }
  if (clientSocket_->Available() > 0) {
    const auto bytes = clientSocket_->Receive(kReceiveSize);
    LogDebug("SOCKET CLIENT : I received som bytes : {}", bytes.size());
    LogDebug("Received data! : {}", bytes.size());
    if (!ReceiveData) return LogWarning("SOCKET CLIENT : Data received but no handler was defined !");
    try {
      ReceiveData(bytes);
    } catch (const std::exception& failure) {
      LogError("Socket Threw an Exception : {} {}", TypeName(typeid(failure)), failure.what());
      Drop();
    }
  } else if (clientSocket_->GetState() == TcpConnection::State::Failed) {
    LogError("Socket returned an Error  : {}", clientSocket_->Error());
    Drop();
  } else if (!clientSocket_->IsOpen()) {
    LogDebug("Socket Was Closed : True");
    Drop();
  }
}

void SocketClient::SendData(std::span<const uint8_t> bytes) {
  LogDebug("SOCKET CLIENT : SendData");
  if (!connected_) {
    LogError("SOCKET CLIENT : Socket is not writable");
    SendKO();
  } else if (!clientSocket_->Send(bytes)) {
    LogError("SOCKET CLIENT : Exception when sending data : {}", clientSocket_->Error());
    SendKO();
    Drop();
  }
}

void SocketClient::Drop() {
  if (!connected_) return;
  Close();
  Disconnected();
}

void SocketClient::Close() {
  connected_ = false;
  errorReported_ = false;
  try {
    if (clientSocket_) clientSocket_->Close();
  } catch (const std::exception& failure) {
    LogError("SocketClient : Exception trying to close Socket : {}", failure.what());
  }
  clientSocket_.reset();
}

}  // namespace zedivi::net
