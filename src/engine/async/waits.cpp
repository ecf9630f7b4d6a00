/*
 * Turns timers, phases and cancellation into tasks, and joins several tasks into one. The single
 * waits go through `WaitFor`, which hands a source's completion to a scheduler and keeps the
 * subscription in the task, so that dropping the task drops the schedule. The condition and list
 * waits are built on tasks in turn.
 */
#include "engine/async/waits.h"

#include "engine/core/frame.h"

namespace zedivi::inline engine {
namespace {

// `schedule` is called before this returns, so the callers' lambdas may capture their parameters
// by reference.
template <class Schedule>
Task<> WaitFor(const CancellationToken& token, Schedule schedule) {
  const TaskSource<> source;
  source.Hold(schedule([source] { source.TrySetResult(); }));
  return source.GetTask(token);
}

}  // namespace

Task<> Delay(Seconds time, CancellationToken token) {
  return WaitFor(token, [&](Action done) { return After(time, done); });
}

Task<> DelayUnscaled(Seconds time, CancellationToken token) {
  return WaitFor(token, [&](Action done) { return After(time, done, Clock::Unscaled); });
}

Task<> DelayFrames(int frames, CancellationToken token) {
  return WaitFor(token, [&](Action done) { return AfterFrames(frames, done); });
}

Task<> NextFrame(CancellationToken token) { return DelayFrames(1, token); }

Task<> NextFixedStep(CancellationToken token) {
  return WaitFor(token, [](Action done) { return AtNext(Phase::Fixed, done); });
}

Task<> EndOfFrame(CancellationToken token) {
  return WaitFor(token, [](Action done) { return AtNext(Phase::EndOfFrame, done); });
}

Task<> NextLateUpdate(CancellationToken token) {
  return WaitFor(token, [](Action done) { return AtNext(Phase::LateUpdate, done); });
}

Task<> WaitUntil(Function<bool()> condition, CancellationToken token) {
  // Tested first, so that a cancelled token throws even when the condition already holds.
  token.ThrowIfCancellationRequested();
  while (!condition()) co_await NextFrame(token);
}

Task<> WaitUntilAtUpdates(Function<bool()> condition, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  if (condition()) co_return;
  co_await WaitFor(token, [&](Action done) {
    // The first true answer ends the task, which drops this handler with it.
    return OnPhase(Phase::Update, [condition = std::move(condition), done = std::move(done)] {
      if (condition()) done();
    });
  });
}

Task<> WaitUntilCanceled(CancellationToken token) {
  // A live token is only registered, not passed on as the wait's own, so its cancellation ends
  // this task without an exception.
  return WaitFor(token.IsCancellationRequested() ? token : CancellationToken(),
                 [&](Action done) { return token.Register(done); });
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  // Awaited in order: an error in the third task surfaces only after the first two have ended, and
  // then drops the rest.
  for (auto& task : tasks) co_await task;
}

Task<int> task_detail::FirstToEnd(const std::vector<CorePtr>& cores) {
  const TaskSource<int> source;
  // The lowest index wins among tasks that have already ended. With 1 and 2 done out of three, 0
  // gets a continuation, 1 wins and clears it again, and 2 is not touched.
  for (int index = 0; index < std::ssize(cores) && source.IsWanted(); ++index) {
    const CorePtr& core = cores[index];
    const Action won = [source, index, core] {
      core->error ? source.TrySetException(core->error) : source.TrySetResult(index);
    };
    if (core->done) {
      won();
    } else {
      core->continuation = won;
      // Frees the losers' only continuation, so that they can be awaited afterwards, and breaks
      // the cycle of a core that holds itself through `won`.
      source.Hold(Subscription([core] { core->continuation = nullptr; }));
    }
  }
  return source.GetTask();
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
  std::vector<task_detail::CorePtr> cores;
  cores.reserve(tasks.size());
  for (const Task<>& task : tasks) cores.push_back(task.Core());
  co_return co_await task_detail::FirstToEnd(cores);
}

}  // namespace zedivi::inline engine
