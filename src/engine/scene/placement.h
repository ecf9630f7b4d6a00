#pragma once

#include "engine/core/geometry.h"

namespace zedivi::inline engine {

/// Where a node's rectangle lies in its parent's. Anchors and pivot are fractions, from the lower left.
/// `position` runs from the anchors to the pivot; `size` is added to the span of the anchors.
struct Placement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size;

  constexpr bool operator==(const Placement&) const = default;

  /// The same rectangle, turning and scaling about another point.
  constexpr Placement WithPivot(Vec2 other) const {
    return {anchorMin, anchorMax, other, position + (other - pivot) * size, size};
  }
};

/// Distances inwards from the four sides.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr bool operator==(const Insets&) const = default;
};

/// A fixed size whose `pivot` lies `offset` away from a point of the parent.
constexpr Placement At(Vec2 anchor, Vec2 offset, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
  return {anchor, anchor, pivot, offset, size};
}

// A fixed size held at a corner or side. A margin runs inwards; along a centred axis it runs right or up.
constexpr Placement TopLeft(Vec2 margin, Vec2 size) { return At({0, 1}, {margin.x, -margin.y}, size, {0, 1}); }
constexpr Placement TopCenter(Vec2 margin, Vec2 size) { return At({0.5f, 1}, {margin.x, -margin.y}, size, {0.5f, 1}); }
constexpr Placement TopRight(Vec2 margin, Vec2 size) { return At({1, 1}, -margin, size, {1, 1}); }
constexpr Placement MiddleLeft(Vec2 margin, Vec2 size) { return At({0, 0.5f}, margin, size, {0, 0.5f}); }
constexpr Placement Centered(Vec2 offset, Vec2 size) { return At({0.5f, 0.5f}, offset, size); }
constexpr Placement Centered(Vec2 size) { return Centered({}, size); }
constexpr Placement MiddleRight(Vec2 margin, Vec2 size) {
  return At({1, 0.5f}, {-margin.x, margin.y}, size, {1, 0.5f});
}
constexpr Placement BottomLeft(Vec2 margin, Vec2 size) { return At({0, 0}, margin, size, {0, 0}); }
constexpr Placement BottomCenter(Vec2 margin, Vec2 size) { return At({0.5f, 0}, margin, size, {0.5f, 0}); }
constexpr Placement BottomRight(Vec2 margin, Vec2 size) { return At({1, 0}, {-margin.x, margin.y}, size, {1, 0}); }

/// A fraction of the parent, less the insets.
constexpr Placement Region(Vec2 anchorMin, Vec2 anchorMax, Insets in = {}) {
  return {anchorMin,
          anchorMax,
          {0.5f, 0.5f},
          Vec2{in.left - in.right, in.bottom - in.top} / 2,
          {-in.left - in.right, -in.top - in.bottom}};
}

constexpr Placement Stretch(Insets insets = {}) { return Region({0, 0}, {1, 1}, insets); }
constexpr Placement Stretch(float inset) { return Stretch(Insets{inset, inset, inset, inset}); }
constexpr Placement LeftHalf(Insets insets = {}) { return Region({0, 0}, {0.5f, 1}, insets); }
constexpr Placement RightHalf(Insets insets = {}) { return Region({0.5f, 0}, {1, 1}, insets); }

// A strip of fixed thickness along one side, `margin` in from that side and `ends` in from its two ends.
constexpr Placement TopBand(float height, float margin = 0, float ends = 0) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -margin}, {-2 * ends, height}};
}
constexpr Placement BottomBand(float height, float margin = 0, float ends = 0) {
  return {{0, 0}, {1, 0}, {0.5f, 0}, {0, margin}, {-2 * ends, height}};
}
constexpr Placement LeftBand(float width, float margin = 0, float ends = 0) {
  return {{0, 0}, {0, 1}, {0, 0.5f}, {margin, 0}, {width, -2 * ends}};
}
constexpr Placement RightBand(float width, float margin = 0, float ends = 0) {
  return {{1, 0}, {1, 1}, {1, 0.5f}, {-margin, 0}, {width, -2 * ends}};
}

}  // namespace zedivi::inline engine
