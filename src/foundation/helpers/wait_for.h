#pragma once

#include "engine/async/waits.h"

namespace zedivi::inline foundation {

/// The pauses of timed routines: `co_await WaitFor::Seconds(0.5f);`
struct WaitFor {
  static Task<> Seconds(float seconds) { return Delay(engine::Seconds(seconds)); }
  static Task<> EndOfFrame() { return engine::EndOfFrame(); }
  static Task<> FixedUpdate() { return NextFixedStep(); }
};

}  // namespace zedivi::inline foundation
