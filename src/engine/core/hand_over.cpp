/*
 * Carries work from other threads to the main thread through one locked queue, which `Drain`
 * empties in the posted phase of a frame. Each item travels with its owner's state, read just
 * before the item would run. Hand-overs and holds share the queue, so they may outlast `Drain`;
 * its null host then makes `Send` drop the work.
 */
#include "engine/core/hand_over.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/core/host.h"
#include "engine/core/log.h"

namespace zedivi::inline engine {

namespace hand_over_detail {

/// Whether the owner of a hand-over still lives; written and read on the main thread only.
struct Owner {
  bool alive = true;
};

struct Queue {
  std::mutex mutex;
  std::condition_variable released;
  std::vector<std::pair<std::shared_ptr<Owner>, Action>> work;
  int holds = 0;
  /// Null once the application has ended: nothing more is run.
  Host* host = nullptr;
};

}  // namespace hand_over_detail

namespace {

using hand_over_detail::Queue;

/// Runs what was handed over, with the posted work of each frame.
class Drain : public Lifetime {
 public:
  Drain() {
    queue->host = &TheHost();
    OnPhase(Phase::Posted, *this, [this] { Run(); });
  }
  ~Drain() override {
    // Declared before the lock, so destroyed after it is released: a dropped callable may hold a
    // `ForeignWork`, whose release takes this mutex.
    std::vector<std::pair<std::shared_ptr<hand_over_detail::Owner>, Action>> dropped;
    const std::lock_guard lock(queue->mutex);
    queue->host = nullptr;
    dropped.swap(queue->work);
  }

  const std::shared_ptr<Queue> queue = std::make_shared<Queue>();

 private:
  void Run() {
    std::vector<std::pair<std::shared_ptr<hand_over_detail::Owner>, Action>> due;
    {
      std::unique_lock lock(queue->mutex);
      if (queue->host->IsVirtual()) queue->released.wait(lock, [this] { return queue->holds == 0; });
      due.swap(queue->work);
    }
    // Runs unlocked, so work may itself call `Send`; what it sends waits for a later run.
    for (auto& [owner, work] : due) {
      if (owner->alive) Guarded(work);
    }
  }
};

}  // namespace

HandOver::HandOver(Lifetime& owner)
    : queue_(Global<Drain>().queue), owner_(std::make_shared<hand_over_detail::Owner>()) {
  if (owner.HasEnded()) {
    owner_->alive = false;
    return;
  }
  // Weak, so that a long-lived owner doesn't keep the state once every hand-over and queued item
  // has gone.
  owner.Hold(Subscription([weak = std::weak_ptr(owner_)] {
    if (const auto state = weak.lock()) state->alive = false;
  }));
}

void HandOver::Send(Action work) const {
  const std::lock_guard lock(queue_->mutex);
  if (!queue_->host) return;
  queue_->work.emplace_back(owner_, std::move(work));
  queue_->host->Wake();
}

ForeignWork::ForeignWork() : queue_(Global<Drain>().queue) {
  const std::lock_guard lock(queue_->mutex);
  ++queue_->holds;
  RequestFrame();
}

ForeignWork& ForeignWork::operator=(ForeignWork&& other) noexcept {
  if (this != &other) {
    Release();
    // Leaves the other one null, so its destructor doesn't count the same hold down twice.
    queue_ = std::move(other.queue_);
  }
  return *this;
}

void ForeignWork::Release() {
  if (!queue_) return;
  {
    const std::lock_guard lock(queue_->mutex);
    --queue_->holds;
  }
  // Must come before the reset, which may destroy the queue along with its condition variable.
  queue_->released.notify_all();
  queue_.reset();
}

}  // namespace zedivi::inline engine
