/*
 * Takes a TCP connection from host name to closing. Start looks the host up and passes the
 * addresses to the worker, whose report ends in Connected or ConnectKO. From then on the owner
 * must keep calling ReceiveSync, which both delivers bytes and notices a lost connection. The
 * state all of this hangs on is connected_: while it is true clientSocket_ is set, and Drop uses
 * it to raise Disconnected at most once for a connection.
 */
#include "net/socket_client.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/io/tcp.h"
#include "engine/io/url.h"

namespace zedivi::net {

void ConnectBackgroundWorker::RunWorkerAsync(std::unique_ptr<TcpConnection>& socket,
                                             const std::vector<std::string>& addresses, int32_t port, Report report) {
  // Both are kept as pointers into the client, so they must outlive the routine; socket_ also
  // marks it as busy.
  socket_ = &socket;
  addresses_ = &addresses;
  port_ = port;
  report_ = std::move(report);
  TryAddress(0);
}

void ConnectBackgroundWorker::TryAddress(size_t index) {
  if (!IsBusy()) return;
  // With two addresses, indexes 0 and 1 are tried and index 2 reports the failure.
  if (index == addresses_->size()) {
    // Idle before the report, so that a Start made by a listener is not cancelled afterwards.
    CancelAsync();
    return report_(false);
  }
  *socket_ = std::make_unique<TcpConnection>((*addresses_)[index], port_);
  (*socket_)->onConnectDone = [this, index](bool connected) {
    if (connected) {
      CancelAsync();
      return report_(true);
    }
    LogError("Connection exception : {}", (*socket_)->Error());
    TryAddress(index + 1);
  };
}

// Defined here, where HostLookup and TcpConnection are complete types, as the unique_ptr members
// need.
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
  portToTry_ = port;
  lookup_ = std::make_unique<HostLookup>(host, port);
  lookup_->onDone = [this](const std::vector<std::string>& addresses, const std::string&) {
    HandleAddresses(addresses);
  };
}

void SocketClient::Start(const std::string& uri) {
  const auto url = Url::Parse(uri);
  url ? Start(url->host, url->port) : Start({}, 0);
}

void SocketClient::HandleAddresses(const std::vector<std::string>& addresses) {
  // Copied before the lookup goes, since the worker keeps a pointer to this list.
  addressesToTry_ = addresses;
  lookup_.reset();
  if (addressesToTry_.empty()) {
    LogError("Could not find IP Adresses from hostname !");
    return ConnectKO();
  }
  connectBackgroundWorker_.RunWorkerAsync(clientSocket_, addressesToTry_, portToTry_,
                                          [this](bool connected) { HandleConnectDone(connected); });
}

void SocketClient::HandleConnectDone(bool connected) {
  // Set before the callbacks, so that a Connected listener can already send.
  connected_ = connected;
  connected ? Connected() : ConnectKO();
}

void SocketClient::ReceiveSync() {
  try {
    Receive();
  } catch (const std::exception& failure) {
    LogError("Socket Threw an Exception : {} {}", TypeName(typeid(failure)), failure.what());
    Drop();
  }
}

void SocketClient::Receive() {
  if (!connected_) return LogDebug("SocketClient : Socket is null, this must be the sign we are changing scene");
  // Bytes that came before a failure are still read and handed on; the failure is reported once they are.
  if (clientSocket_->Available() == 0 && clientSocket_->GetState() == TcpConnection::State::Failed) {
    LogError("Error On Socket : {}", connected_ ? "True" : "False");
    return Drop();
  }
  if (clientSocket_->Available() > 0) {
    const size_t count = clientSocket_->Receive(receiveBuffer_);
    LogDebug("SOCKET CLIENT : I received som bytes : {}", count);
    LogDebug("Received data! : {}", count);
    if (!ReceiveData.HasListeners()) return LogWarning("SOCKET CLIENT : Data received but no handler was defined !");
    // Listeners see a copy that lives only for this call. One of them may call Close, which resets
    // the socket, so connected_ is tested again before the socket is used.
    ReceiveData(std::vector<uint8_t>(receiveBuffer_.begin(), receiveBuffer_.begin() + static_cast<ptrdiff_t>(count)));
    // The receive that took the last bytes before a failure reports it.
    if (connected_ && clientSocket_->Available() == 0 && clientSocket_->GetState() == TcpConnection::State::Failed) {
      LogError("Socket returned an Error  : {}", clientSocket_->Error());
      Drop();
    }
  } else if (!clientSocket_->IsOpen()) {
    // Reached only when nothing is left to read, so the last bytes are delivered before the
    // closing is reported.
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
  // Close clears connected_ before Disconnected is raised, so a listener may call Start from it.
  Close();
  Disconnected();
}

void SocketClient::Close() {
  connected_ = false;
  lookup_.reset();
  connectBackgroundWorker_.CancelAsync();
  try {
    if (clientSocket_) clientSocket_->Close();
  } catch (const std::exception& failure) {
    LogError("SocketClient : Exception trying to close Socket : {}", failure.what());
  }
  // Reset even if closing threw.
  clientSocket_.reset();
}

}  // namespace zedivi::net
