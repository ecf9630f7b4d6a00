#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/function.h"

namespace zedivi::inline engine {

/// Work that starts at its first ask and runs once: every ask, also one that comes after the end, receives its one
/// result or its error. Dropping it stops the work, and the asks still waiting are never resumed.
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
    if (state_->start) running_ = Run(state_);
    if (state_->done) return Outcome(state_);
    TaskSource<T> waiter;
    state_->waiters.push_back(waiter);
    return waiter.GetTask();
  }

  bool IsDone() const { return state_->done; }

 private:
  struct State {
    Function<Task<T>()> start;
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
    std::vector<TaskSource<T>> waiters;
  };

  static Task<> Run(std::shared_ptr<State> state) {
    Task<T> work = std::exchange(state->start, {})();
    try {
      state->value = co_await work;
    } catch (...) {
      state->error = std::current_exception();
    }
    state->done = true;
    for (const TaskSource<T>& waiter : std::exchange(state->waiters, {})) {
      if (state->error) {
        waiter.TrySetException(state->error);
      } else {
        waiter.TrySetResult(*state->value);
      }
    }
  }

  static Task<T> Outcome(std::shared_ptr<State> state) {
    if (state->error) std::rethrow_exception(state->error);
    co_return *state->value;
  }

  std::shared_ptr<State> state_;
  Task<> running_;
};

}  // namespace zedivi::inline engine
