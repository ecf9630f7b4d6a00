#include "analytics/task_helper.h"

#include "analytics/analytics_host.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/rx/observable.h"

namespace zedivi::analytics {
namespace {

using std::chrono::milliseconds;

void LogUncaught() { LogHelper::LogException(std::current_exception(), "RunLoopTask - uncaught exception"); }

Task<> FixedLoop(milliseconds delay, Function<Task<>(int)> step) {
  for (int count = 1;; ++count) {
    co_await DelayUnscaled(delay);
    try {
      co_await step(count);
    } catch (const std::exception&) {
      LogUncaught();
    }
  }
}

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

void TaskHelper::RunLoopTask(milliseconds delay, Lifetime& owner, Function<Task<>(int)> step) {
  FixedLoop(delay, std::move(step)).Forget(owner);
}

void TaskHelper::RunSynchronousLoop(milliseconds delay, Lifetime& owner, Function<void(int)> step) {
  rx::Interval(delay, Clock::Unscaled)
      .Do([step = std::move(step), count = 0]() mutable { step(++count); })
      .Subscribe(owner, [] {}, LogException);
}

void TaskHelper::RunLoopTask(LoopDelays delays, Lifetime& owner, Function<Task<TaskRhythmTarget>(int)> step) {
  AdaptiveLoop(delays, std::move(step)).Forget(owner);
}

}  // namespace zedivi::analytics
