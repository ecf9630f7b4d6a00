#include "analytics/task_helper.h"

#include "analytics/analytics_host.h"
#include "engine/async/waits.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"

namespace zedivi::analytics {
namespace {

using std::chrono::milliseconds;

void LogUncaught() { LogHelper::LogException(std::current_exception(), "RunLoopTask - uncaught exception"); }

Task<> AdaptiveLoop(LoopDelays delays, Function<Task<TaskRhythmTarget>(int)> step) {
  using enum TaskRhythmTarget;
  milliseconds delay = delays.delayStart;
  bool wasError = false;
  for (int count = 1;; ++count) {
    co_await DelayUnscaled(delay);
    TaskRhythmTarget rhythm = Error;
    try {
      rhythm = co_await step(count);
    } catch (const std::exception&) {
      LogUncaught();
    }
    milliseconds target = delays.delayMin;
    bool atOnce = wasError;
    switch (rhythm) {
      case Fast: break;
      case CruisingSpeed: target = delays.delayMid; break;
      case Error:
        target = delays.delayMaxOnError;
        atOnce = false;
        break;
      case NotApplicable: atOnce = true; break;
      default: throw std::out_of_range(fmt::format("rhythm {}", static_cast<int>(rhythm)));
    }
    wasError = rhythm == Error;
    delay = atOnce || abs(target - delay) < 5ms ? target : delay + (target - delay) / 5;
  }
}

}  // namespace

std::vector<uint8_t> CompressionHelper::Compress(std::span<const uint8_t> bytes) { return Gzip(bytes); }

LoopRest::LoopRest(Lifetime& owner, Function<bool()> idle, Function<void(int)> idleStep)
    : idle_(std::move(idle)),
      idleStep_(std::move(idleStep)),
      mainThread_(std::this_thread::get_id()),
      handOver_(owner) {}

LoopRest::~LoopRest() {
  if (catchUpOnEnd_) *catchUpOnEnd_ = false;
}

void LoopRest::Wake() {
  if (!parked_.exchange(false)) return;
  if (std::this_thread::get_id() == mainThread_) wokenAt_ = UnscaledTime();
  handOver_.Send([this] { woken_.Invoke(); });
}

void TaskHelper::Restart(LoopRest* rest) {
  if (!rest) return;
  rest->parked_ = false;
  rest->wokenAt_.reset();
}

Task<> TaskHelper::SleepWhileIdle(LoopRest& rest, NextStep& next) {
  // Parked before the question, so that a wake-up that comes meanwhile is not lost.
  rest.parked_ = true;
  if (!rest.idle_()) {
    rest.parked_ = false;
    co_return;
  }
  // Cancelled asleep, the loop still makes the steps whose time passed, so that what their idle steps keep moves on as
  // it would have while awake; unless its rest went first.
  struct EndingAsleep {
    EndingAsleep(LoopRest& rest, NextStep& next) : rest(rest), next(next) { rest.catchUpOnEnd_ = &armed; }
    EndingAsleep(const EndingAsleep&) = delete;
    EndingAsleep& operator=(const EndingAsleep&) = delete;
    EndingAsleep(EndingAsleep&&) = delete;
    EndingAsleep& operator=(EndingAsleep&&) = delete;
    ~EndingAsleep() {
      if (!Disarm()) return;
      try {
        MakeMissedSteps(rest, next, UnscaledTime());
      } catch (const std::exception&) {
        LogUncaught();
      }
    }
    /// Whether it was armed.
    bool Disarm() {
      if (!std::exchange(armed, false)) return false;
      rest.catchUpOnEnd_ = nullptr;
      return true;
    }

    LoopRest& rest;
    NextStep& next;
    bool armed = true;
  } ending{rest, next};
  try {
    co_await rest.woken_.NextAsync();
  } catch (...) {
    ending.Disarm();
    throw;
  }
  ending.Disarm();
  // A wake-up called on another thread is known from its arrival on.
  const Seconds woken = rest.wokenAt_.value_or(UnscaledTime());
  rest.wokenAt_.reset();
  rest.parked_ = false;
  MakeMissedSteps(rest, next, woken);
}

void TaskHelper::MakeMissedSteps(LoopRest& rest, NextStep& next, Seconds now) {
  for (; next.due < now; next.due += next.delay, ++next.count) {
    if (rest.idleStep_) rest.idleStep_(next.count);
  }
}

Task<> TaskHelper::FixedLoop(milliseconds delay, Function<Task<>(int)> step, LoopRest* rest) {
  NextStep next{.delay = delay, .due = UnscaledTime() + delay};
  for (;; ++next.count) {
    if (rest) co_await SleepWhileIdle(*rest, next);
    co_await DelayUnscaled(next.due - UnscaledTime());
    try {
      co_await step(next.count);
    } catch (const std::exception&) {
      LogUncaught();
    }
    next.due = UnscaledTime() + delay;
  }
}

Task<> TaskHelper::SynchronousLoop(milliseconds delay, Function<void(int)> step, LoopRest* rest) {
  NextStep next{.delay = delay, .due = UnscaledTime() + delay};
  for (;; ++next.count) {
    if (rest) co_await SleepWhileIdle(*rest, next);
    co_await DelayUnscaled(next.due - UnscaledTime());
    step(next.count);
    next.due = UnscaledTime() + delay;
  }
}

void TaskHelper::RunLoopTask(milliseconds delay, Lifetime& owner, Function<Task<>(int)> step, LoopRest* rest) {
  Restart(rest);
  FixedLoop(delay, std::move(step), rest).Forget(owner);
}

void TaskHelper::RunSynchronousLoop(milliseconds delay, Lifetime& owner, Function<void(int)> step, LoopRest* rest) {
  Restart(rest);
  SynchronousLoop(delay, std::move(step), rest).Forget(owner);
}

void TaskHelper::RunLoopTask(LoopDelays delays, Lifetime& owner, Function<Task<TaskRhythmTarget>(int)> step) {
  AdaptiveLoop(delays, std::move(step)).Forget(owner);
}

}  // namespace zedivi::analytics
