#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/function.h"

namespace zedivi {
inline namespace engine {
class TcpConnection;
}

namespace net {

/// The kinds of a transport's callbacks.
struct SocketClientDelegates {
  /// The bytes just received.
  using ReceiveDataHandler = Function<void(std::span<const uint8_t>)>;
  using ConnectedHandler = Action;
  using DisconnectedHandler = Action;
};

/// A transport for the game's frames. Every outcome arrives as a callback, on the main thread.
class ISocketClient {
 public:
  virtual ~ISocketClient() = default;

  virtual void Start(const std::string& host, int32_t port) = 0;
  virtual void Start(const std::string& uri) = 0;
  /// Reads what has arrived, without waiting.
  virtual void ReceiveSync() = 0;
  virtual void SendData(std::span<const uint8_t> bytes) = 0;
  virtual bool IsConnected() const = 0;
  virtual void Close() = 0;

  /// What it throws ends the connection.
  SocketClientDelegates::ReceiveDataHandler ReceiveData;
  SocketClientDelegates::ConnectedHandler Connected = [] {};
  SocketClientDelegates::DisconnectedHandler Disconnected = [] {};
  Action ConnectKO = [] {};
  Action SendKO = [] {};
};

/// Plain TCP, read a kilobyte at a time. A new `Start` abandons the attempt or the connection before it.
class SocketClient final : public ISocketClient {
 public:
  SocketClient();
  ~SocketClient() override;

  void Start(const std::string& host, int32_t port) override;
  void Start(const std::string& uri) override;
  void ReceiveSync() override;
  void SendData(std::span<const uint8_t> bytes) override;
  bool IsConnected() const override { return connected_; }
  void Close() override;

 private:
  void HandleConnectDone(bool connected);
  void Drop();

  std::unique_ptr<TcpConnection> clientSocket_;
  /// Until the end of the connection has been reported.
  bool connected_ = false;
  /// The failure was seen while bytes that came before it were still unread.
  bool errorReported_ = false;
};

}  // namespace net
}  // namespace zedivi
