/*
 * Compares colours within a tolerance and copies them with a different alpha, for both float and
 * eight-bit channels.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/geometry.h"

namespace zedivi::inline foundation {

/// A colour with eight bits a channel.
struct ByteColor {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  bool operator==(const ByteColor&) const = default;
};

struct ColorExtension {
  // Each channel is checked separately and alpha is ignored. The bound is strict: at 0.01, a gap
  // of 0.005 passes, while a precision of 0 rejects even identical colours.
  static bool IsSameColor(Color source, Color compare, float precision = 0.01f) {
    return std::abs(source.r - compare.r) < precision && std::abs(source.g - compare.g) < precision &&
           std::abs(source.b - compare.b) < precision;
  }

  static bool IsSameColorAndAlpha(Color source, Color compare, float precision = 0.01f) {
    return IsSameColor(source, compare, precision) && std::abs(source.a - compare.a) < precision;
  }

  static Color GetColorWithCustomAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
  static ByteColor GetColorWithCustomAlpha(ByteColor color, uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
  }
  static ByteColor GetColorWithCustomAlpha(ByteColor color, float alpha) {
    // Clamping first keeps the product within a byte. The cast drops the fraction, so 0.5 gives
    // 127, and it also selects the `uint8_t` overload.
    return GetColorWithCustomAlpha(color, static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255));
  }
};

}  // namespace zedivi::inline foundation
