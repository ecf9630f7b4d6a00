#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/lifetime.h"

namespace zedivi::inline engine {

namespace task_detail {

/// What a task, its producer and its waiter share.
struct Core : std::enable_shared_from_this<Core> {
  /// Ends the task and resumes its waiter; false when it had already ended or been dropped.
  bool Finish(std::shared_ptr<void> result, std::exception_ptr failure);
  void Abandon();
  /// The result, or the error thrown.
  void* Outcome() const;

  bool done = false;
  bool abandoned = false;
  bool running = false;
  std::shared_ptr<void> value;
  std::exception_ptr error;
  /// Stops the task from resuming while its owner is still dropping other things.
  CancellationToken ownerToken;
  Action continuation;
  std::vector<Subscription> held;
  std::coroutine_handle<> frame;
};
using CorePtr = std::shared_ptr<Core>;

struct PromiseBase {
  struct FinalAwaiter {
    PromiseBase& promise;
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<> frame) noexcept;
    void await_resume() noexcept {}
  };

  PromiseBase();
  ~PromiseBase();
  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {*this}; }
  void unhandled_exception();

  CorePtr core;
  std::shared_ptr<void> value;
  std::exception_ptr error;
};

template <class T>
struct Returns : PromiseBase {
  void return_value(T result) { value = std::make_shared<T>(std::move(result)); }
};

template <>
struct Returns<void> : PromiseBase {
  void return_void() {}
};

class AwaiterBase {
 public:
  explicit AwaiterBase(CorePtr awaited);
  AwaiterBase(const AwaiterBase&) = delete;
  ~AwaiterBase();

  bool await_ready() const { return awaited_->done; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    Suspend(*waiter.promise().core);
  }

 protected:
  void Suspend(Core& waiter);
  CorePtr awaited_;
};

template <class T>
T TakeOutcome(const Core& core) {
  [[maybe_unused]] void* value = core.Outcome();
  if constexpr (!std::is_void_v<T>) return std::move(*static_cast<T*>(value));
}

}  // namespace task_detail

/// The untyped half of `Task`.
class TaskBase {
 public:
  TaskBase() = default;
  explicit TaskBase(task_detail::CorePtr core) : core_(std::move(core)) {}
  TaskBase(TaskBase&&) noexcept = default;
  TaskBase& operator=(TaskBase&& other) noexcept;
  ~TaskBase();

  bool IsDone() const { return core_ && core_->done; }
  /// Started, and not yet done.
  bool IsPending() const { return core_ && !core_->done; }
  /// Lets the task go on for as long as the owner lives. An error is logged, cancellation aside.
  void Forget(Lifetime& owner) &&;

  const task_detail::CorePtr& Core() const;

 private:
  task_detail::CorePtr core_;
};

/// Work that runs at once up to its first wait, on the main thread, and is awaited at most once.
/// Dropping the task stops the work where it waits: its locals are destroyed and it is never resumed.
/// Coroutines take their parameters by value, and none is a capturing lambda.
template <class T = void>
class [[nodiscard]] Task : public TaskBase {
 public:
  using Value = T;
  using TaskBase::TaskBase;

  struct promise_type : task_detail::Returns<T> {
    Task get_return_object() {
      this->core->frame = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this->core);
    }
  };

  auto operator co_await() const {
    struct Awaiter : task_detail::AwaiterBase {
      using AwaiterBase::AwaiterBase;
      T await_resume() { return task_detail::TakeOutcome<T>(*awaited_); }
    };
    return Awaiter(Core());
  }

  /// Moves the result out of a task that is done, or throws its error.
  T TakeResult() { return task_detail::TakeOutcome<T>(*Core()); }
};

/// The untyped half of `TaskSource`.
class TaskSourceBase {
 public:
  TaskSourceBase();

  bool TrySetException(std::exception_ptr error) const { return core_->Finish(nullptr, std::move(error)); }
  bool TrySetCanceled() const;
  /// False once the task has ended or been dropped.
  bool IsWanted() const { return !core_->done && !core_->abandoned; }
  /// Keeps the work behind the task going until the task ends or is dropped.
  void Hold(Subscription work) const;

 protected:
  task_detail::CorePtr Start(const CancellationToken& token) const;
  task_detail::CorePtr core_;
};

/// Makes one task out of callbacks. Copies stand for the same task; the first outcome counts and resumes the waiter
/// at once.
template <class T = void>
class TaskSource : public TaskSourceBase {
 public:
  /// Call it once.
  Task<T> GetTask(const CancellationToken& token = {}) const { return Task<T>(Start(token)); }

  bool TrySetResult() const
    requires std::is_void_v<T>
  {
    return core_->Finish(nullptr, nullptr);
  }

  bool TrySetResult(std::conditional_t<std::is_void_v<T>, Unit, T> result) const
    requires(!std::is_void_v<T>)
  {
    return core_->Finish(std::make_shared<T>(std::move(result)), nullptr);
  }
};

Task<> CompletedTask();

template <class T>
Task<T> TaskFromResult(T result) {
  co_return std::move(result);
}

}  // namespace zedivi::inline engine
