#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/time.h"

namespace boost::asio {
class io_context;
}

namespace zedivi::inline engine {

class NetworkLoop;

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
  /// Whether something may come from a peer: the sockets are then looked at a few times a second, frames or not.
  virtual bool IsWaiting() const { return false; }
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
  static void Poll(bool settle);

  /// Moves what can be moved now, and calls nobody.
  void Flush();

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

}  // namespace zedivi::inline engine
