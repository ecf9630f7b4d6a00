/*
 * Keeps the state that a task, its producer and its waiter share. A coroutine or a source ends it
 * through `Finish`, a dropped handle through `Abandon`, and whichever comes first wins. The waiter
 * hangs its resumption on `continuation`, which has room for one. No lock guards the state, so two
 * threads must not touch it at once.
 */
#include "engine/async/task.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace zedivi::inline engine {
namespace task_detail {

bool Core::Finish(std::shared_ptr<void> result, std::exception_ptr failure) {
  if (done || abandoned) return false;
  done = true;
  value = std::move(result);
  error = std::move(failure);
  // Nothing of this object is touched from here on: releasing the work or resuming the waiter may destroy it.
  const Action next = std::move(continuation);
  // The swap empties `held` before the subscriptions are destroyed, and the work is released
  // before the waiter resumes.
  std::vector<Subscription>().swap(held);
  if (next) next();
  return true;
}

void Core::Abandon() {
  if (done || std::exchange(abandoned, true)) return;
  continuation = nullptr;
  std::vector<Subscription>().swap(held);
  // A running coroutine is destroyed at its next wait instead.
  if (frame && !running) std::exchange(frame, nullptr).destroy();
}

void* Core::Outcome() const {
  if (!done) throw std::logic_error("The task is not done");
  if (error) std::rethrow_exception(error);
  return value.get();
}

// A coroutine's body starts at once, so it counts as running from here; `Abandon` then leaves its
// frame alone.
PromiseBase::PromiseBase() : core(std::make_shared<Core>()) { core->running = true; }
PromiseBase::~PromiseBase() = default;

void PromiseBase::unhandled_exception() { error = std::current_exception(); }

// The promise lives in the frame, so its outcome is moved out before the frame is destroyed. The
// locals are thus gone when the waiter resumes. An error that a dropped task can no longer deliver
// is logged.
void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> frame) noexcept {
  const CorePtr core = promise.core;
  auto value = std::move(promise.value);
  const auto error = promise.error;
  core->frame = nullptr;
  frame.destroy();
  if (!core->Finish(std::move(value), error) && error && !IsCancellation(error)) LogUncaught(error);
}

AwaiterBase::AwaiterBase(CorePtr awaited) : awaited_(std::move(awaited)) {}

// The awaiter lies in the waiter's frame; when that is destroyed, the awaited task must no longer
// resume it.
AwaiterBase::~AwaiterBase() { awaited_->continuation = nullptr; }

void AwaiterBase::Suspend(Core& waiter) {
  if (awaited_->continuation) throw std::logic_error("The task is already awaited");
  waiter.running = false;
  if (waiter.abandoned) {
    // The waiter was dropped while it ran. Its frame holds this awaiter too, so nothing may be
    // touched afterwards.
    std::exchange(waiter.frame, nullptr).destroy();
    return;
  }
  const auto promised = waiter.frame;
  awaited_->continuation = [weak = waiter.weak_from_this(), promised] {
    const auto waiter = weak.lock();
    if (!waiter || !waiter->frame || waiter->ownerToken.IsCancellationRequested()) return;
    waiter->running = true;
    promised.resume();
  };
}

}  // namespace task_detail

TaskBase& TaskBase::operator=(TaskBase&& other) noexcept {
  if (const auto old = std::exchange(core_, std::move(other.core_))) old->Abandon();
  return *this;
}

TaskBase::~TaskBase() {
  if (core_) core_->Abandon();
}

const task_detail::CorePtr& TaskBase::Core() const {
  if (!core_) throw std::logic_error("The task is empty");
  return core_;
}

void TaskBase::Forget(Lifetime& owner) && {
  const auto core = Core();
  // Weak, because the core stores this in its own continuation and would otherwise keep itself
  // alive.
  const auto report = [weak = std::weak_ptr(core)] {
    const auto core = weak.lock();
    if (core && core->error && !IsCancellation(core->error)) LogUncaught(core->error);
  };
  if (core->done) return report();
  core->ownerToken = owner.Token();
  Subscription ownerLink = owner.OnEnd([task = std::move(*this)]() mutable { task = {}; });
  // The owner's callback holds the task, and the continuation holds the link to that callback, so
  // the end of the task also releases the owner's hold.
  if (ownerLink) core->continuation = [report, ownerLink = std::move(ownerLink)] { report(); };
}

TaskSourceBase::TaskSourceBase() : core_(std::make_shared<task_detail::Core>()) {}

bool TaskSourceBase::TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

void TaskSourceBase::Hold(Subscription work) const {
  if (IsWanted()) core_->held.push_back(std::move(work));
}

task_detail::CorePtr TaskSourceBase::Start(const CancellationToken& token) const {
  // The callback's copy of the source keeps the core alive through its own `held`, until `Finish`
  // or `Abandon` empties it.
  Hold(token.Register([source = *this] { source.TrySetCanceled(); }));
  return core_;
}

Task<> CompletedTask() { co_return; }

}  // namespace zedivi::inline engine
