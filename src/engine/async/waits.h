#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/time.h"

namespace zedivi::inline engine {

// Each wait throws `OperationCanceled` into its waiter as soon as its token is cancelled.

/// In game time.
Task<> Delay(Seconds time, CancellationToken token = {});
Task<> DelayUnscaled(Seconds time, CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
Task<> NextFixedStep(CancellationToken token = {});
Task<> EndOfFrame(CancellationToken token = {});
/// The late updates of this frame, or of the next one once they have begun.
Task<> NextLateUpdate(CancellationToken token = {});
/// Tests at once, then every frame.
Task<> WaitUntil(Function<bool()> condition, CancellationToken token = {});
/// Tests at once, then at the update of each frame that runs, asking for none: for what only a frame's work can make
/// true, such as a node that shows, so that a still screen is not woken to ask.
Task<> WaitUntilAtUpdates(Function<bool()> condition, CancellationToken token = {});
Task<> WaitUntilCanceled(CancellationToken token);

/// A task's result as a value: `Unit` for none.
template <class T>
using ResultOf = std::conditional_t<std::is_void_v<T>, Unit, T>;

namespace task_detail {

Task<int> FirstToEnd(const std::vector<CorePtr>& cores);

template <class T>
Task<ResultOf<T>> Valued(Task<T> task) {
  if constexpr (std::is_void_v<T>) {
    co_await task;
    co_return Unit{};
  } else {
    co_return co_await task;
  }
}

/// `Tasks` are values for the tasks that it owns, and references for those that the caller keeps.
template <class... Tasks>
Task<int> Race(Tasks... tasks) {
  co_return co_await FirstToEnd({tasks.Core()...});
}

}  // namespace task_detail

/// Gives the index of the first task to end, or throws that task's error. Tasks passed as temporaries stop then;
/// named ones go on, and can be awaited afterwards.
template <class... Tasks>
Task<int> WhenAny(Tasks&&... tasks) {
  return task_detail::Race<Tasks...>(std::forward<Tasks>(tasks)...);
}

/// The same over a list that it owns: the others stop once one has ended. An empty list never ends.
Task<int> WhenAny(std::vector<Task<>> tasks);

Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<T> results;
  for (auto& task : tasks) results.push_back(co_await task);
  co_return results;
}

template <class... Ts>
Task<std::tuple<ResultOf<Ts>...>> WhenAll(Task<Ts>... tasks) {
  co_return std::tuple<ResultOf<Ts>...>{co_await task_detail::Valued(std::move(tasks))...};
}

/// Empty when the time ran out first; the task is then stopped.
template <class T>
Task<std::optional<ResultOf<T>>> WithTimeout(Task<T> task, Seconds limit, Clock clock = Clock::Unscaled) {
  const Task<> timeOut = clock == Clock::Game ? Delay(limit) : DelayUnscaled(limit);
  if (co_await WhenAny(task, timeOut) == 1) co_return std::nullopt;
  co_return co_await task_detail::Valued(std::move(task));
}

/// Cancellation as a flag: empty when the task was cancelled.
template <class T>
Task<std::optional<ResultOf<T>>> UnlessCanceled(Task<T> task) {
  try {
    co_return co_await task_detail::Valued(std::move(task));
  } catch (const OperationCanceled&) {
    co_return std::nullopt;
  }
}

}  // namespace zedivi::inline engine
