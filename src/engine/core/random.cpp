/*
 * Draws every value from one shared 64-bit Mersenne Twister, seeded by the host when the generator
 * is made.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/application.h"

namespace zedivi::inline engine {
namespace {

struct Generator {
  std::mt19937_64 bits{TheHost().NextSeed()};
};

}  // namespace

int RandomInt(int min, int max) {
  // The distribution includes both its ends, hence `max - 1`: 0 and 3 give 0, 1 or 2.
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Global<Generator>().bits);
}

float RandomFloat(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution<float>()(Global<Generator>().bits);
}

uint64_t RandomBits() { return Global<Generator>().bits(); }

}  // namespace zedivi::inline engine
