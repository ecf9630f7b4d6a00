/*
 * Plain value types for points, upright rectangles, colours and 2D affine maps, with blending
 * between two values. Vectors carry the arithmetic that rectangles and maps are built from.
 * Nothing is clamped, so an inverted rectangle or a channel outside 0 to 1 passes through as it
 * is.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zedivi::inline engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  /// Axis by axis.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  // Any axis other than 0 gives `y`.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  float Length() const { return std::hypot(x, y); }
};

/// An upright rectangle; `min` is its lower left corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  // A rectangle without width or height is empty, yet `Contains` counts the edges and still
  // accepts points on it.
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  constexpr Rect Intersect(const Rect& other) const {
    // Rectangles that don't meet give an inverted result, which `IsEmpty` reports: x from 0 to 1
    // with x from 2 to 3 gives min 2, max 1.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives red 1, green 128/255 and blue 0; bits above the lowest 24 are ignored.
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Its channels are black, so blending from it to white passes through grey; `WithAlpha(0)` on the
// target colour fades without that tint.
inline constexpr Color kTransparent{0, 0, 0, 0};

// `t` may leave 0 to 1 and then extrapolates: from 2 to 10, 0.25 gives 4 and 1.5 gives 14.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

/// Maps a point to `xAxis * x + yAxis * y + origin`.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    // The columns are the turned unit axes, each scaled: 90 degrees with scale (2, 3) sends (1, 0)
    // to about (0, 2) and (0, 1) to about (-3, 0).
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
  }
  constexpr Vec2 Direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  // The right-hand map applies first, so a parent's map goes on the left of its child's.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// A flattened map has no inverse, and gives one that sends everything to zero.
  constexpr Affine Inverse() const {
    const float determinant = Determinant();
    // Each `{}` here is a zero vector, not the member's default axis.
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes already in place. Scale 2 with origin (4, 6) inverts to scale 0.5
    // with origin (-2, -3).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace zedivi::inline engine
