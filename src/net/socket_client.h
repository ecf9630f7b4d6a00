#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/function.h"

namespace zedivi {
inline namespace engine {
class HostLookup;
class TcpConnection;
}  // namespace engine

namespace net {

/// The kinds of a transport's callbacks.
struct SocketClientDelegates {
  /// The bytes just received.
  using ReceiveDataHandler = Function<void(std::span<const uint8_t>)>;
  using ConnectedHandler = Action;
  using DisconnectedHandler = Action;
};

/// One of a transport's callbacks: listeners added and removed one by one, from any thread and without a lock, each
/// change swapping in a new list. Raising it calls the listeners of the moment in the order in which they came.
template <class... Args>
class SocketCallback {
 public:
  using Listener = Function<void(Args...)>;
  using ListenerId = uint64_t;

  /// Gives what `Remove` takes.
  ListenerId Add(Listener listener) {
    const ListenerId id = nextId_.fetch_add(1, std::memory_order_relaxed);
    Change([&](List& list) { list.push_back({id, listener}); });
    return id;
  }

  void Remove(ListenerId id) {
    Change([&](List& list) { std::erase_if(list, [id](const Entry& entry) { return entry.id == id; }); });
  }

  bool HasListeners() const {
    const std::shared_ptr<const List> list = listeners_.load();
    return list && !list->empty();
  }

  void operator()(Args... args) const {
    const std::shared_ptr<const List> list = listeners_.load();
    if (!list) return;
    for (const Entry& entry : *list) entry.listener(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  using List = std::vector<Entry>;

  template <class Edit>
  void Change(Edit edit) {
    std::shared_ptr<const List> current = listeners_.load();
    std::shared_ptr<const List> changed;
    do {
      auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
      edit(*next);
      changed = std::move(next);
    } while (!listeners_.compare_exchange_weak(current, changed));
  }

  std::atomic<std::shared_ptr<const List>> listeners_;
  std::atomic<ListenerId> nextId_{1};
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

  /// What a listener throws ends the connection.
  SocketCallback<std::span<const uint8_t>> ReceiveData;
  SocketCallback<> Connected;
  SocketCallback<> Disconnected;
  /// No connection could be made.
  SocketCallback<> ConnectKO;
  SocketCallback<> SendKO;
};

/// Runs the connect routine while the frames go on: each address in turn, one attempt at a time, each made the
/// client's socket, until one connects or all have failed. It reports once, on the main thread.
class ConnectBackgroundWorker {
 public:
  using Report = Function<void(bool connected)>;

  void RunWorkerAsync(std::unique_ptr<TcpConnection>& socket, const std::vector<std::string>& addresses, int32_t port,
                      Report report);
  bool IsBusy() const { return socket_ != nullptr; }
  /// Forgets the routine; the client closes the attempt.
  void CancelAsync() { socket_ = nullptr; }

 private:
  void TryAddress(size_t index);

  std::unique_ptr<TcpConnection>* socket_ = nullptr;
  const std::vector<std::string>* addresses_ = nullptr;
  int32_t port_ = 0;
  Report report_;
};

/// Plain TCP, read a kilobyte at a time. A new `Start` abandons the attempt or the connection before it.
class SocketClient final : public ISocketClient {
 public:
  static constexpr size_t kReceiveBufferSize = 1024;

  SocketClient();
  ~SocketClient() override;

  void Start(const std::string& host, int32_t port) override;
  void Start(const std::string& uri) override;
  void ReceiveSync() override;
  void SendData(std::span<const uint8_t> bytes) override;
  bool IsConnected() const override { return connected_; }
  void Close() override;

 private:
  void HandleAddresses(const std::vector<std::string>& addresses);
  void HandleConnectDone(bool connected);
  void Receive();
  void Drop();

  /// The socket of the current or the last attempt.
  std::unique_ptr<TcpConnection> clientSocket_;
  std::unique_ptr<HostLookup> lookup_;
  /// What the last lookup found.
  std::vector<std::string> addressesToTry_;
  int32_t portToTry_ = 0;
  std::array<uint8_t, kReceiveBufferSize> receiveBuffer_{};
  ConnectBackgroundWorker connectBackgroundWorker_;
  /// Until the end of the connection has been reported.
  bool connected_ = false;
};

}  // namespace net
}  // namespace zedivi
