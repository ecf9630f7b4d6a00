#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/function.h"

namespace zedivi::inline engine {

/// Work that starts at its first ask and runs once: every ask, also one that comes after the end, receives its one
/// result or its error, also a start that throws before it hands back its task. It may be asked from any thread; a
/// waiting ask is resumed on the thread where the work ends. Dropping it stops the work, and the asks still waiting are
/// never resumed.
template <class T>
class SharedTask {
 public:
  explicit SharedTask(Function<Task<T>()> start) : state_(std::make_shared<State>()) {
    state_->start = std::move(start);
  }
  SharedTask(SharedTask&&) noexcept = default;
  SharedTask& operator=(SharedTask&&) noexcept = default;

  /// Starts the work at the first call. Once it has ended, the task ends at once.
  Task<T> Get() {
    Function<Task<T>()> start;
    {
      const std::scoped_lock lock(state_->mutex);
      start = std::exchange(state_->start, {});
    }
    if (start) running_ = Run(state_, std::move(start));
    const std::scoped_lock lock(state_->mutex);
    if (state_->done) return Outcome(state_);
    TaskSource<T> waiter;
    Task<T> task = waiter.GetTask();
    state_->waiters.push_back(std::move(waiter));
    return task;
  }

  bool IsDone() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->done;
  }

 private:
  struct State {
    std::mutex mutex;
    Function<Task<T>()> start;
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
    std::vector<TaskSource<T>> waiters;
  };

  static Task<> Run(std::shared_ptr<State> state, Function<Task<T>()> start) {
    std::optional<T> value;
    std::exception_ptr error;
    try {
      Task<T> work = start();
      value = co_await work;
    } catch (...) {
      error = std::current_exception();
    }
    std::vector<TaskSource<T>> waiters;
    {
      const std::scoped_lock lock(state->mutex);
      state->value = std::move(value);
      state->error = error;
      state->done = true;
      waiters = std::exchange(state->waiters, {});
    }
    for (const TaskSource<T>& waiter : waiters) {
      if (error) {
        waiter.TrySetException(error);
      } else {
        waiter.TrySetResult(*state->value);
      }
    }
  }

  // Only asked once the work has ended, when its outcome no longer changes.
  static Task<T> Outcome(std::shared_ptr<State> state) {
    if (state->error) std::rethrow_exception(state->error);
    co_return *state->value;
  }

  std::shared_ptr<State> state_;
  Task<> running_;
};

}  // namespace zedivi::inline engine
