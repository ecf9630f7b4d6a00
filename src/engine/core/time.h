#pragma once

#include <chrono>
#include <cstdint>

namespace zedivi::inline engine {

using namespace std::chrono_literals;

/// Any duration: `500ms`, `2s` and `Seconds(1.5)` all convert to it.
using Seconds = std::chrono::duration<double>;
using WallTime = std::chrono::system_clock::time_point;

/// What a wait counts in: game time follows the time scale, unscaled time does not.
enum class Clock { Game, Unscaled };

inline constexpr Seconds kFixedStep{0.02};

// The four clocks start with the application. Only real time moves within a frame.
Seconds GameTime();
Seconds UnscaledTime();
Seconds FixedUnscaledTime();
Seconds RealTime();
Seconds TimeOn(Clock clock);

/// The length of the current frame.
Seconds DeltaTime(Clock clock = Clock::Game);
int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

WallTime UtcNow();
/// What to add to universal time to get the player's.
std::chrono::seconds LocalUtcOffset();

}  // namespace zedivi::inline engine
