#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace zedivi::game {

struct MathUtils {
  /// To the nearest ten, halves upwards.
  static int32_t Round10(int32_t score) { return static_cast<int32_t>(10 * std::floor(score / 10.0 + 0.5)); }
};

struct RandomExtensions {
  /// Unlike the standard one, it gives the same order for a seed everywhere.
  template <class Item>
  static void Shuffle(std::mt19937_64& generator, std::vector<Item>& items) {
    for (size_t count = items.size(); count > 1; --count) std::swap(items[count - 1], items[generator() % count]);
  }
};

}  // namespace zedivi::game
