#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/function.h"
#include "engine/core/time.h"

namespace boost::asio {
class io_context;
}

namespace zedivi::inline engine {

class NetworkLoop;
class SocketWatcher;

/// A socket whose readiness calls for the network to be looked at.
struct WatchedSocket {
  int handle = -1;
  /// For room to write, rather than for something to read.
  bool writing = false;

  bool operator==(const WatchedSocket&) const = default;
};

/// Whether a moment has come, whatever the rounding of summed frame lengths.
inline bool HasCome(Seconds moment, Seconds now) { return now + Seconds(1e-7) >= moment; }

/// Anything that the network loop drives: a request, a connection, a server.
class NetworkParty {
 public:
  NetworkParty(const NetworkParty&) = delete;
  NetworkParty& operator=(const NetworkParty&) = delete;

 protected:
  NetworkParty();
  virtual ~NetworkParty();

  /// Moves bytes and calls nobody. True when there may be more to do at once.
  virtual bool Transfer() { return false; }
  /// Whether something is on its way that will arrive without any time passing on a virtual clock.
  virtual bool IsInFlight() const { return false; }
  /// Whether something may come from a peer: the sockets are then looked at a few times a second, frames or not,
  /// unless `Watch` can say what to wait for.
  virtual bool IsWaiting() const { return false; }
  /// While nothing moves: adds the sockets whose readiness calls for a turn, and brings `until` forward to the moment
  /// when it next looks at the clock. False when not all that it waits for can be watched.
  virtual bool Watch(std::vector<WatchedSocket>& sockets, Seconds& until) const { return !IsWaiting(); }
  /// A server's turn to act on what has arrived. True when it did.
  virtual bool Serve() { return false; }
  /// A client's turn, once a frame, to call its user.
  virtual void Deliver() {}

  NetworkLoop& Loop() const { return *loop_; }

 private:
  friend class NetworkLoop;

  std::shared_ptr<NetworkLoop> loop_;
  bool awaited_ = true;
};

/// Drives all sockets from the main thread. It lasts as long as any of its parties, since a server may outlive the
/// application that talks to it.
class NetworkLoop {
 public:
  NetworkLoop();
  ~NetworkLoop();

  /// Has the application poll the network once a frame from now on.
  static void JoinFrame();

  /// Moves what can be moved, lets servers answer, then calls the clients' users. With `settle` it waits until nothing
  /// is in flight before each turn, so that a virtual clock sees a network with no delay and a run can be repeated.
  /// With a watcher, the sockets that the parties wait on are handed to it in place of being looked at again soon.
  static void Poll(bool settle, SocketWatcher* watcher = nullptr);

  /// Moves what can be moved now, and calls nobody.
  void Flush();

  /// Whether a listener of this process takes connections at the address. On a virtual clock nothing else can
  /// answer in virtual time.
  static bool ServesHere(std::string_view host, int port);

  boost::asio::io_context& Context() { return *context_; }

  template <class Party>
  std::vector<Party*> All() const {
    std::vector<Party*> found;
    for (NetworkParty* party : parties_) {
      if (auto* wanted = dynamic_cast<Party*>(party)) found.push_back(wanted);
    }
    return found;
  }

  /// The ports of the HTTP clients whose whole request a server of this process has and whose answer it keeps back.
  /// They are not in flight, so waiting for them costs virtual time only.
  std::multiset<int> heldClientPorts;

 private:
  friend class NetworkParty;

  template <class Visit>
  bool ForEach(Visit visit);
  void Settle();

  std::unique_ptr<boost::asio::io_context> context_;
  /// In order of creation. One that ends leaves a gap until the next poll.
  std::vector<NetworkParty*> parties_;
  bool polling_ = false;
};

/// Waits on its own thread until one of the sockets that it is given is ready, then calls `ready` once, from that
/// thread, and waits for the next ones.
class SocketWatcher {
 public:
  explicit SocketWatcher(Action ready);
  ~SocketWatcher();

  /// In place of those that it watched. None stops it.
  void Watch(std::vector<WatchedSocket> sockets);

 private:
  struct Thread;

  Action ready_;
  std::unique_ptr<Thread> thread_;
};

}  // namespace zedivi::inline engine
