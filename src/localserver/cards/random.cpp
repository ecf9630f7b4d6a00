/*
 * Draws bounded integers from a seeded 64-bit Mersenne Twister, kept out of the header behind a
 * forward declaration.
 */
#include "localserver/cards/random.h"

#include <random>

namespace zedivi::localserver {

struct RandomHelper::Generator : std::mt19937_64 {
  using std::mt19937_64::mt19937_64;
};

RandomHelper::RandomHelper(uint64_t seed) : _random(std::make_unique<Generator>(seed)) {}

// Defined here because unique_ptr can only delete Generator where that type is complete.
RandomHelper::~RandomHelper() = default;

// The distribution includes both ends, so Next(8) draws from 0 to 7.
int RandomHelper::Next(int maxValue) { return std::uniform_int_distribution(0, maxValue - 1)(*_random); }

}  // namespace zedivi::localserver
