#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/function.h"
#include "engine/core/time.h"
#include "engine/io/network_loop.h"

namespace zedivi::inline engine {

struct TcpOptions {
  /// TLS, with the server's certificate and name verified.
  bool secure = false;
  /// For finding the host and trying all its addresses.
  Seconds connectTimeout{20};
};

/// One TCP connection, polled by its user. No operation blocks, throws or raises SIGPIPE, and destroying it closes it.
class TcpConnection final : public NetworkParty {
 public:
  enum class State { Connecting, Open, Closed, Failed };

  /// Starts to connect, trying each address of the host in turn.
  TcpConnection(std::string host, int port, TcpOptions options = {});
  ~TcpConnection() override;

  /// Called once, on the main thread and never inside the constructor, when connecting has succeeded or failed. It may
  /// destroy the connection.
  Function<void(bool connected)> onConnectDone;

  /// A connection that the peer closed or that broke stays `Open` until all that arrived before has been received.
  State GetState() const;
  bool IsOpen() const { return GetState() == State::Open; }
  /// Why it is `Failed`.
  const std::string& Error() const;
  /// Why each address tried so far was given up. None on a failure to connect means that the host has no address.
  const std::vector<std::string>& AddressErrors() const;
  int PeerPort() const;

  size_t Available() const;
  /// Takes up to `limit` of the bytes that have arrived.
  std::vector<uint8_t> Receive(size_t limit = SIZE_MAX);
  /// Takes as many of them as `into` holds, into it, and gives how many it took.
  size_t Receive(std::span<uint8_t> into);
  /// Sends all the bytes, in order. False when the connection cannot carry them.
  bool Send(std::span<const uint8_t> bytes);

  /// Ends the connection, or the attempt; what was sent still leaves.
  void Close();
  /// Ends it at once, so that the peer sees a reset.
  void Abort();

 private:
  friend class TcpListener;
  struct Channel;

  explicit TcpConnection(std::shared_ptr<Channel> accepted);
  bool IsInFlight() const override;
  bool IsWaiting() const override { return GetState() == State::Connecting || IsOpen(); }
  bool Watch(std::vector<WatchedSocket>& sockets, Seconds& until) const override;
  void Deliver() override;

  std::shared_ptr<Channel> channel_;
  bool announced_ = true;
  Seconds deadline_{};
};

/// Finds the addresses of a host without blocking the caller.
class HostLookup final : public NetworkParty {
 public:
  /// An address written as one is its own answer. The port only checks that the host can be asked for it.
  HostLookup(std::string host, int port);
  ~HostLookup() override;

  /// Called once, on the main thread and never inside the constructor, with the addresses in the system's order, or
  /// with none and why. It may destroy the lookup.
  Function<void(const std::vector<std::string>& addresses, const std::string& error)> onDone;

 private:
  struct Query;

  bool IsInFlight() const override;
  bool IsWaiting() const override { return !announced_; }
  void Deliver() override;

  std::shared_ptr<Query> query_;
  bool announced_ = false;
};

/// A certificate and its private key, as PEM texts.
struct TlsIdentity {
  std::string certificate;
  std::string key;
};

/// Takes connections on the loopback address.
class TcpListener final : public NetworkParty {
 public:
  /// Port 0 picks a free one. With an identity, connections speak TLS. Throws when the port cannot be had.
  explicit TcpListener(int port = 0, TlsIdentity identity = {});
  ~TcpListener() override;

  int Port() const;
  /// The oldest connection not yet taken, if any.
  std::unique_ptr<TcpConnection> Accept();

 private:
  struct Door;

  bool Transfer() override;
  bool Watch(std::vector<WatchedSocket>& sockets, Seconds& until) const override;

  std::shared_ptr<Door> door_;
  std::vector<std::unique_ptr<TcpConnection>> accepted_;
};

}  // namespace zedivi::inline engine
