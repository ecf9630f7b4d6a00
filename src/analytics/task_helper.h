#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/async/task.h"

namespace zedivi::analytics {

/// How soon a loop's step wants to run again.
enum class TaskRhythmTarget { Fast, CruisingSpeed, Error, NotApplicable };

struct LoopDelays {
  std::chrono::milliseconds delayStart, delayMin, delayMid, delayMaxOnError;
};

/// Loops that wait in unscaled time before each step, for as long as their owner lives.
struct TaskHelper {
  /// The step is given its number, from 1. Its exceptions are logged, and the loop goes on.
  static void RunLoopTask(std::chrono::milliseconds delay, Lifetime& owner, Function<Task<>(int)> step);
  /// The step is given its number, from 1. An exception ends this one.
  template <class Step>
    requires std::is_void_v<std::invoke_result_t<Step&, int>>
  static void RunLoopTask(std::chrono::milliseconds delay, Lifetime& owner, Step step) {
    RunSynchronousLoop(delay, owner, std::move(step));
  }
  /// The step is given its number, from 1. The delay drifts a fifth of the way towards what each step asks for, or
  /// jumps there after an error.
  static void RunLoopTask(LoopDelays delays, Lifetime& owner, Function<Task<TaskRhythmTarget>(int)> step);

 private:
  static void RunSynchronousLoop(std::chrono::milliseconds delay, Lifetime& owner, Function<void(int)> step);
};

struct CompressionHelper {
  /// One whole gzip stream of the bytes.
  static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
};

}  // namespace zedivi::analytics
