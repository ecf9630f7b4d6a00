#pragma once

#include <memory>

#include "engine/core/function.h"
#include "engine/core/lifetime.h"

namespace zedivi::inline engine {

namespace hand_over_detail {
struct Queue;
struct Owner;
}  // namespace hand_over_detail

/// Work that another thread hands to the main thread. It runs there with the posted work of a coming frame, in the
/// order sent, unless its owner has ended by then: what comes after that is dropped. Made on the main thread; `Send`
/// may be called from any thread, and what it is given is also destroyed on the main thread, or never.
class HandOver {
 public:
  explicit HandOver(Lifetime& owner);
  HandOver(const HandOver&) = default;
  HandOver& operator=(const HandOver&) = default;

  void Send(Action work) const;

 private:
  std::shared_ptr<hand_over_detail::Queue> queue_;
  std::shared_ptr<hand_over_detail::Owner> owner_;
};

/// Held by a thread for as long as it may still hand work over. Under the virtual clock the main thread waits for
/// every such hold to be let go before it runs what was handed over, so that one seed still gives one run. Taken on
/// the main thread, let go on any.
class [[nodiscard]] ForeignWork {
 public:
  ForeignWork();
  ForeignWork(ForeignWork&& other) noexcept : queue_(std::move(other.queue_)) {}
  ForeignWork& operator=(ForeignWork&& other) noexcept;
  ~ForeignWork() { Release(); }

  void Release();

 private:
  std::shared_ptr<hand_over_detail::Queue> queue_;
};

}  // namespace zedivi::inline engine
