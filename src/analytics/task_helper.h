#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/hand_over.h"
#include "engine/core/time.h"

namespace zedivi::analytics {

/// How soon a loop's step wants to run again.
enum class TaskRhythmTarget { Fast, CruisingSpeed, Error, NotApplicable };

struct LoopDelays {
  std::chrono::milliseconds delayStart, delayMin, delayMid, delayMaxOnError;
};

/// Lets a fixed loop sleep while its step would find nothing to do, so that a still game is not woken for it.
/// Before each wait the loop asks `idle`; while that holds it sleeps until `Wake`, then makes each step whose time
/// passed meanwhile with `idleStep` (what its step does with nothing to do; none when that is nothing), and takes up
/// its rhythm at the next step that is due. A loop that ends asleep makes the steps that passed as it ends.
class LoopRest {
 public:
  LoopRest(Lifetime& owner, Function<bool()> idle, Function<void(int)> idleStep = {});
  LoopRest(const LoopRest&) = delete;
  LoopRest& operator=(const LoopRest&) = delete;
  /// A loop that is still asleep on it ends without its idle steps.
  ~LoopRest();

  /// From any thread: the loop has something to do. It wakes on the main thread; the time of a call made there
  /// counts as the wake-up's.
  void Wake();

 private:
  friend struct TaskHelper;

  Function<bool()> idle_;
  Function<void(int)> idleStep_;
  std::atomic<bool> parked_ = false;
  /// While a loop sleeps: whether it makes its idle steps if it ends asleep.
  bool* catchUpOnEnd_ = nullptr;
  std::optional<Seconds> wokenAt_;
  Event<> woken_;
  std::thread::id mainThread_;
  HandOver handOver_;
};

/// Loops that wait in unscaled time before each step, for as long as their owner lives.
struct TaskHelper {
  /// The step is given its number, from 1, and the next wait starts at its end. Its exceptions are logged, and the loop
  /// goes on.
  static void RunLoopTask(std::chrono::milliseconds delay, Lifetime& owner, Function<Task<>(int)> step,
                          LoopRest* rest = nullptr);
  /// The step is given its number, from 1, and the next wait starts at its end. An exception ends this one.
  template <class Step>
    requires std::is_void_v<std::invoke_result_t<Step&, int>>
  static void RunLoopTask(std::chrono::milliseconds delay, Lifetime& owner, Step step, LoopRest* rest = nullptr) {
    RunSynchronousLoop(delay, owner, std::move(step), rest);
  }
  /// The step is given its number, from 1. The delay drifts a fifth of the way towards what each step asks for, or
  /// jumps there after an error.
  static void RunLoopTask(LoopDelays delays, Lifetime& owner, Function<Task<TaskRhythmTarget>(int)> step);

 private:
  /// A fixed loop's next step: its number and its time.
  struct NextStep {
    std::chrono::milliseconds delay;
    Seconds due;
    int count = 1;
  };

  static void RunSynchronousLoop(std::chrono::milliseconds delay, Lifetime& owner, Function<void(int)> step,
                                 LoopRest* rest);
  /// A loop that starts forgets the state of the one before it on that rest.
  static void Restart(LoopRest* rest);
  /// Returns at once when there is something to do. Else sleeps until woken, and makes the steps that passed
  /// meanwhile, at the wake-up or, when the loop ends asleep, as it ends.
  static Task<> SleepWhileIdle(LoopRest& rest, NextStep& next);
  /// The idle steps due before `now`.
  static void MakeMissedSteps(LoopRest& rest, NextStep& next, Seconds now);
  static Task<> FixedLoop(std::chrono::milliseconds delay, Function<Task<>(int)> step, LoopRest* rest);
  static Task<> SynchronousLoop(std::chrono::milliseconds delay, Function<void(int)> step, LoopRest* rest);
};

struct CompressionHelper {
  /// One whole gzip stream of the bytes.
  static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
};

}  // namespace zedivi::analytics
