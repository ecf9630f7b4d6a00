/*
 * Turns a rounded rectangle into a list of edge points, each kept as a corner, a direction and a
 * radius, from which a ring can be made at any offset. The rings of one outline have the same
 * number of points in the same order, so two of them join point by point into a band.
 */
#include "engine/canvas/draw/outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zedivi::inline engine {

Outline::Outline(Vec2 min, Vec2 max, CornerRadii radii, float pixelsPerUnit, float reach, float tolerance)
    : centre_((min + max) * 0.5f), half_((max - min) * 0.5f), pixel_(1 / pixelsPerUnit) {
  // Counterclockwise, as the angles go: quarter 0 covers 0 to 90 degrees and is the top right
  // corner.
  const std::pair<Vec2, float> corners[] = {
      {{1, 1}, radii.topRight}, {{-1, 1}, radii.topLeft}, {{-1, -1}, radii.bottomLeft}, {{1, -1}, radii.bottomRight}};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Vec2 corner = corners[quarter].first;
    // `kFullyRound` on a box of 40 by 20 comes down to 10.
    const float radius = std::max(0.0f, std::min({corners[quarter].second, half_.x, half_.y}));
    // A chord of an arc of angle a strays from it by about r a² / 8.
    const float pixels = (radius + reach) * pixelsPerUnit;
    // With 10 pixels and a tolerance of 0.1, π/2 · √12.5 is about 5.6, so 6 steps.
    const int steps = std::clamp(
        static_cast<int>(std::ceil(std::numbers::pi_v<float> / 2 * std::sqrt(pixels / (8 * tolerance)))), 1, 48);
    for (int step = 0; step <= steps; ++step) {
      const float angle = (quarter + static_cast<float>(step) / steps) * std::numbers::pi_v<float> / 2;
      points_.push_back({corner, {std::cos(angle), std::sin(angle)}, radius});
    }
    // A point halfway up each side carries the middle colour of a gradient.
    if (quarter % 2 == 1) points_.push_back({{corner.x, 0}, {corner.x, 0}, 0});
  }
}

int Outline::AddRing(Mesh& mesh, float offset, const Paint& paint) const {
  const int first = static_cast<int>(mesh.vertices.size());
  const Vec2 half{std::max(0.0f, half_.x + offset), std::max(0.0f, half_.y + offset)};
  for (const Point& point : points_) {
    // Radius and half size grow together, so an arc keeps its centre; moved in by more than its
    // radius, the corner turns sharp.
    const float radius = std::max(0.0f, point.radius + offset);
    mesh.vertices.push_back(paint({centre_.x + point.corner.x * (half.x - radius) + point.direction.x * radius,
                                   centre_.y + point.corner.y * (half.y - radius) + point.direction.y * radius}));
  }
  return first;
}

void Outline::JoinRings(Mesh& mesh, int inner, int outer) const {
  const int count = static_cast<int>(points_.size());
  // Starting with the last point as the previous one closes the ring.
  for (int i = 0, previous = count - 1; i < count; previous = i++) {
    mesh.AddQuad(inner + previous, outer + previous, outer + i, inner + i);
  }
}

void Outline::FillRing(Mesh& mesh, int ring, const Paint& paint) const {
  const int count = static_cast<int>(points_.size());
  const int centre = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back(paint(centre_));
  for (int i = 0, previous = count - 1; i < count; previous = i++) mesh.AddTriangle(centre, ring + previous, ring + i);
}

void Outline::FillSmooth(Mesh& mesh, float offset, const Paint& paint) const {
  const int inner = AddRing(mesh, offset - pixel_ / 2, paint);
  const int outer = AddRing(mesh, offset + pixel_ / 2, paint);
  // Relies on the outer ring being the last thing added to the mesh.
  for (size_t i = outer; i < mesh.vertices.size(); ++i) mesh.vertices[i].color.a = 0;
  FillRing(mesh, inner, paint);
  JoinRings(mesh, inner, outer);
}

}  // namespace zedivi::inline engine
