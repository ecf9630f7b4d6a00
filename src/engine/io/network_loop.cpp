#include "engine/io/network_loop.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <thread>

#include "engine/async/background_thread.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/tcp.h"

namespace zedivi::inline engine {
namespace {

/// How long a virtual clock waits in real time for a peer that it knows nothing of.
constexpr std::chrono::seconds kPatience{10};
/// Bounds the exchanges of one frame, should two servers keep each other busy.
constexpr int kMaxTurns = 64;
/// How often the sockets are looked at while nothing else calls for a frame.
constexpr Seconds kLookAgain{0.05};

std::weak_ptr<NetworkLoop> current;

/// A host that waits for input is woken by the sockets; a virtual clock looks at them on its own frames.
struct NetworkInFrame : Lifetime {
  NetworkInFrame() {
    OnPhase(Phase::Posted, *this, [this] {
      Host& host = TheHost();
      if (!host.IsVirtual() && !watcher) watcher = std::make_unique<SocketWatcher>([&host] { host.Wake(); });
      NetworkLoop::Poll(host.IsVirtual(), watcher.get());
    });
  }

  std::unique_ptr<SocketWatcher> watcher;
};

}  // namespace

NetworkParty::NetworkParty() : loop_(current.lock()) {
  if (!loop_) current = loop_ = std::make_shared<NetworkLoop>();
  loop_->parties_.push_back(this);
}

NetworkParty::~NetworkParty() { std::ranges::replace(loop_->parties_, this, nullptr); }

NetworkLoop::NetworkLoop() : context_(std::make_unique<boost::asio::io_context>(1)) {}

NetworkLoop::~NetworkLoop() = default;

void NetworkLoop::JoinFrame() { Global<NetworkInFrame>(); }

template <class Visit>
bool NetworkLoop::ForEach(Visit visit) {
  bool any = false;
  for (size_t i = 0, count = parties_.size(); i < count; ++i) {
    if (parties_[i]) Guarded([&] { any |= visit(*parties_[i]); });
  }
  return any;
}

bool NetworkLoop::ServesHere(std::string_view host, int port) {
  const std::shared_ptr<NetworkLoop> loop = current.lock();
  if (!loop || (host != "127.0.0.1" && host != "localhost")) return false;
  return std::ranges::any_of(loop->All<TcpListener>(),
                             [port](TcpListener* listener) { return listener->Port() == port; });
}

void NetworkLoop::Flush() {
  do {
    context_->restart();
    context_->poll();
  } while (ForEach([](NetworkParty& party) { return party.Transfer(); }));
}

void NetworkLoop::Settle() {
  const auto inFlight = [](NetworkParty& party) { return party.awaited_ && party.IsInFlight(); };
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (int tries = 0; ForEach(inFlight); ++tries) {
    if (std::chrono::steady_clock::now() > deadline) {
      ForEach([&](NetworkParty& party) { return party.awaited_ = party.awaited_ && !party.IsInFlight(); });
      LogWarning("The network did not settle; the virtual clock goes on without it");
      return;
    }
    if (tries > 8) std::this_thread::sleep_for(std::chrono::microseconds(200));
    Flush();
  }
}

void NetworkLoop::Poll(bool settle, SocketWatcher* watcher) {
  const std::shared_ptr<NetworkLoop> loop = current.lock();
  if (!loop || std::exchange(loop->polling_, true)) return;
  std::erase(loop->parties_, nullptr);
  for (int turn = 0; turn < kMaxTurns; ++turn) {
    loop->Flush();
    if (settle) loop->Settle();
    if (!loop->ForEach([](NetworkParty& party) { return party.Serve(); })) break;
  }
  loop->ForEach([](NetworkParty& party) {
    party.Deliver();
    return false;
  });
  std::vector<WatchedSocket> sockets;
  Seconds until(std::numeric_limits<double>::infinity());
  const bool waiting = loop->ForEach([](NetworkParty& party) { return party.IsWaiting(); });
  const bool watched = watcher && !loop->ForEach([&](NetworkParty& party) { return !party.Watch(sockets, until); });
  if (watcher) watcher->Watch(watched ? std::move(sockets) : std::vector<WatchedSocket>{});
  if (waiting && !watched) RequestFrame(kLookAgain);
  if (watched && until < Seconds(std::numeric_limits<double>::infinity())) {
    RequestFrame(std::max(Seconds{}, until - RealTime()));
  }
  loop->polling_ = false;
}

/// The sockets to watch, and a pipe through which the main thread breaks off a wait to give new ones.
struct SocketWatcher::Thread {
  struct Pipe {
    Pipe() {
      if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) ends[0] = ends[1] = -1;
    }
    ~Pipe() {
      for (const int end : ends) {
        if (end >= 0) close(end);
      }
    }
    int ends[2];
  };

  explicit Thread(SocketWatcher& owner) : owner(owner) {}

  void Interrupt() const {
    const char byte = 0;
    if (interrupt.ends[1] >= 0) (void)!write(interrupt.ends[1], &byte, 1);
  }

  void Work() {
    std::unique_lock lock(background.mutex);
    while (true) {
      background.changed.wait(lock, [this] { return background.stopping || !sockets.empty(); });
      if (background.stopping) return;
      std::vector<pollfd> waits{{.fd = interrupt.ends[0], .events = POLLIN}};
      for (const WatchedSocket& socket : sockets) {
        waits.push_back({.fd = socket.handle, .events = static_cast<short>(socket.writing ? POLLOUT : POLLIN)});
      }
      const uint64_t given = generation;
      lock.unlock();
      const int ready = poll(waits.data(), waits.size(), -1);
      for (char drained[64]; read(interrupt.ends[0], drained, sizeof drained) > 0;) {
      }
      lock.lock();
      if (given != generation) continue;
      const bool any = ready > 0 && std::any_of(waits.begin() + 1, waits.end(),
                                                [](const pollfd& wait) { return wait.revents != 0; });
      if (ready < 0 && errno != EINTR) LogWarning("Cannot wait for the sockets: {}", std::strerror(errno));
      if (!any && ready >= 0) continue;
      // Until the main thread has looked and given the sockets again.
      sockets.clear();
      owner.ready_();
    }
  }

  SocketWatcher& owner;
  const Pipe interrupt;
  /// Guarded by the thread's lock, and counted at each change.
  std::vector<WatchedSocket> sockets;
  uint64_t generation = 0;
  BackgroundThread background{[this] { Work(); }};
};

SocketWatcher::SocketWatcher(Action ready) : ready_(std::move(ready)), thread_(std::make_unique<Thread>(*this)) {}

SocketWatcher::~SocketWatcher() {
  Watch({});
  thread_.reset();
}

void SocketWatcher::Watch(std::vector<WatchedSocket> sockets) {
  {
    const std::lock_guard lock(thread_->background.mutex);
    // A frame gives the same ones as the frame before, which are being waited on already.
    if (sockets == thread_->sockets) return;
    thread_->sockets = std::move(sockets);
    ++thread_->generation;
  }
  thread_->background.changed.notify_all();
  thread_->Interrupt();
}

}  // namespace zedivi::inline engine
