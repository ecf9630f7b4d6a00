/*
 * Supplies the shared pauses: two fixed ones, and a table that gains one entry for each new length
 * asked for.
 */
#include "foundation/helpers/wait_for.h"

namespace zedivi::inline foundation {
namespace {

Task<> GameSeconds(float seconds) { return Delay(engine::Seconds(seconds)); }
Task<> FrameEnd(float) { return engine::EndOfFrame(); }
Task<> FixedStep(float) { return NextFixedStep(); }

}  // namespace

const SharedWait WaitFor::EndOfFrame(FrameEnd, 0);
const SharedWait WaitFor::FixedUpdate(FixedStep, 0);

std::unordered_map<float, SharedWait>& WaitFor::TimeInterval() {
  static std::unordered_map<float, SharedWait> made = [] {
    std::unordered_map<float, SharedWait> waits;
    waits.reserve(100);
    return waits;
  }();
  return made;
}

const SharedWait& WaitFor::Seconds(float seconds) {
  // Nothing is built when the length is already there. References to an `unordered_map`'s elements
  // survive its growth, so callers may keep them.
  return TimeInterval().try_emplace(seconds, GameSeconds, seconds).first->second;
}

}  // namespace zedivi::inline foundation
