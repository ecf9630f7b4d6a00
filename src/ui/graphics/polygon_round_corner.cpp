/*
 * Draws the shape as a fan of triangles around its centre, with a run of points for each corner.
 * The points are computed into a kept buffer, then copied to the mesh.
 */
#include "ui/graphics/polygon_round_corner.h"

namespace zedivi::ui {

void PolygonRoundCorner::SetColors(Color one, Color two) {
  Change(colorOne_, one);
  Change(colorTwo_, two);
}

void PolygonRoundCorner::BuildMesh(Mesh& mesh, const MeshContext& context) const {
  // An empty rectangle would also make the colour step below divide by zero.
  if (context.rect.IsEmpty()) return;
  const Vec2 centre = context.rect.Center(), half = context.rect.Size() / 2;
  const float radius = RoundEdges * std::min(half.x, half.y);
  const int count = std::max(CornerVertexCount, 2), axis = HorizontalGradient ? 0 : 1;
  const Color middle = Lerp(colorOne_, colorTwo_, 0.5f);
  const size_t vertexCount = 4 * static_cast<size_t>(count) + 1;
  if (vertex_.size() != vertexCount) vertex_.assign(vertexCount, {});
  auto next = vertex_.begin();
  *next++ = {centre, middle, {}};

  // Clockwise from the top left; a corner is known by the signs of its place.
  const std::pair<Vec2, Vec2> corners[] = {
      {{-1, 1}, topLeft}, {{1, 1}, topRight}, {{1, -1}, bottomRight}, {{-1, -1}, bottomLeft}};
  for (const auto& [signs, offset] : corners) {
    // Colours go from the middle one at the centre to the side's at the edge; a corner moved
    // beyond the edge keeps the side's colour.
    const Color side = (HorizontalGradient ? signs.x < 0 : signs.y > 0) ? colorOne_ : colorTwo_;
    for (int i = 0; i < count; ++i) {
      const float angle = 90 * kRadiansPerDegree * i / (count - 1);
      Vec2 inset = Vec2{1 - std::cos(angle), 1 - std::sin(angle)} * radius;
      // The arc as computed runs clockwise for the top left and bottom right. The other two need
      // its axes swapped, or their points would run backwards and the fan would fold over itself.
      if (signs.x == signs.y) std::swap(inset.x, inset.y);
      const Vec2 point = signs * (half - inset) + offset;
      *next++ = {centre + point, Lerp(middle, side, std::min(1.f, std::abs(point[axis] / half[axis]))), {}};
    }
  }
  for (const Vertex& each : vertex_) mesh.AddVertex(each.position, each.color, each.uv);
  // The remainder closes the fan: with 8 points a corner, triangle 32 joins point 32 to point 1.
  for (int k = 1; k <= 4 * count; ++k) mesh.AddTriangle(0, k, k % (4 * count) + 1);
}

}  // namespace zedivi::ui
