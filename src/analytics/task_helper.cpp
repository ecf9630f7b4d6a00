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

Task<std::optional<Seconds>> TaskHelper::SleepWhileIdle(LoopRest& rest) {
  // Parked before the question, so that a wake-up that comes meanwhile is not lost.
  rest.parked_ = true;
  if (!rest.idle_()) {
    rest.parked_ = false;
    co_return std::nullopt;
  }
  co_await rest.woken_.NextAsync();
  // A wake-up called on another thread is known from its arrival on.
  const Seconds woken = rest.wokenAt_.value_or(UnscaledTime());
  rest.wokenAt_.reset();
  rest.parked_ = false;
  co_return woken;
}

void TaskHelper::IdleStep(LoopRest& rest, int count) {
  if (rest.idleStep_) rest.idleStep_(count);
}

Task<> TaskHelper::FixedLoop(milliseconds delay, Function<Task<>(int)> step, LoopRest* rest) {
  Seconds due = UnscaledTime() + delay;
  for (int count = 1;; ++count) {
    if (rest) {
      if (const auto woken = co_await SleepWhileIdle(*rest)) {
        for (; due < *woken; due += delay) IdleStep(*rest, count++);
      }
    }
    co_await DelayUnscaled(due - UnscaledTime());
    try {
      co_await step(count);
    } catch (const std::exception&) {
      LogUncaught();
    }
    due = UnscaledTime() + delay;
  }
}

Task<> TaskHelper::SynchronousLoop(milliseconds delay, Function<void(int)> step, LoopRest* rest) {
  const Seconds start = UnscaledTime();
  const Seconds period = delay;
  const auto tick = [&](int count) { return start + period * static_cast<double>(count); };
  for (int count = 1;; ++count) {
    if (rest) {
      if (const auto woken = co_await SleepWhileIdle(*rest)) {
        for (; tick(count) <= *woken; ++count) IdleStep(*rest, count);
      }
    }
    co_await DelayUnscaled(tick(count) - UnscaledTime());
    step(count);
    // A late frame passes over the ticks that it missed.
    count = std::max(count, static_cast<int>((UnscaledTime() - start) / period));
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
