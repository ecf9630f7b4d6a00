#pragma once

#include <cstdint>

namespace zedivi::inline engine {

// The application's one random source, seeded by its host.

/// From `min` up to, but not including, `max`; `min` when the range is empty.
int RandomInt(int min, int max);
float RandomFloat(float min, float max);
/// For seeding a generator of one's own.
uint64_t RandomBits();

}  // namespace zedivi::inline engine
