#pragma once

#include <vector>

#include "engine/canvas/mesh.h"
#include "engine/core/function.h"

namespace zedivi::inline engine {

struct CornerRadii {
  constexpr CornerRadii(float all = 0) : CornerRadii(all, all, all, all) {}
  constexpr CornerRadii(float topLeft, float topRight, float bottomRight, float bottomLeft)
      : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}
  bool operator==(const CornerRadii&) const = default;

  float topLeft, topRight, bottomRight, bottomLeft;
};

/// A radius that makes a square a disc, and an oblong a pill.
inline constexpr float kFullyRound = 1e6f;

/// The edge of a rounded rectangle. Smooth edges, borders and shadows are all bands between rings that follow it.
class Outline {
 public:
  /// Gives the vertex for a point of a ring.
  using Paint = Function<Vertex(Vec2)>;

  /// The farthest, in pixels, that a sharp edge strays from its true arc.
  static constexpr float kSharp = 0.1f;

  /// `reach` is how far out the widest ring will go, and `tolerance` how far, in pixels, its corners may stray from
  /// true arcs: a blurred edge needs far fewer points than a sharp one.
  Outline(Vec2 min, Vec2 max, CornerRadii radii, float pixelsPerUnit, float reach = 0, float tolerance = kSharp);

  /// Adds a ring of vertices `offset` units outside the edge, and returns the index of the first.
  int AddRing(Mesh& mesh, float offset, const Paint& paint) const;
  void JoinRings(Mesh& mesh, int inner, int outer) const;
  void FillRing(Mesh& mesh, int ring, const Paint& paint) const;

  /// Fills the shape up to `offset`, with an edge that fades over one pixel.
  void FillSmooth(Mesh& mesh, float offset, const Paint& paint) const;

 private:
  struct Point {
    /// Which corner it belongs to, as signs; y is 0 for the middle of a side.
    Vec2 corner;
    Vec2 direction;
    float radius;
  };

  Vec2 centre_;
  Vec2 half_;
  float pixel_;
  std::vector<Point> points_;
};

}  // namespace zedivi::inline engine
