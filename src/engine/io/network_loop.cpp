#include "engine/io/network_loop.h"

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace zedivi::inline engine {
namespace {

/// How long a virtual clock waits in real time for a peer that it knows nothing of.
constexpr std::chrono::seconds kPatience{10};
/// Bounds the exchanges of one frame, should two servers keep each other busy.
constexpr int kMaxTurns = 64;
/// How often the sockets are looked at while nothing else calls for a frame.
constexpr Seconds kLookAgain{0.05};

std::weak_ptr<NetworkLoop> current;

struct NetworkInFrame : Lifetime {
  NetworkInFrame() {
    OnPhase(Phase::Posted, *this, [] { NetworkLoop::Poll(TheHost().IsVirtual()); });
  }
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

void NetworkLoop::Poll(bool settle) {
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
  if (loop->ForEach([](NetworkParty& party) { return party.IsWaiting(); })) RequestFrame(kLookAgain);
  loop->polling_ = false;
}

}  // namespace zedivi::inline engine
