/*
 * Builds the meshes of filled shapes and of arcs, with edges smoothed by fading to transparent
 * across about a pixel. A shape is laid down from back to front as shadow, lip, fill and border,
 * each made of outlines around the same rectangle or a lowered copy of it. An arc is a strip of
 * cuts across its band, each joined to the one before. Sizes are in canvas units, and
 * `pixelsPerUnit` turns the widths of the fades into pixels.
 */
#include "engine/canvas/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zedivi::inline engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Scales the alpha only; the colour channels are not premultiplied.
Color Faded(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

Outline::Paint Plain(Color color) {
  return [color](Vec2 point) { return Vertex{point, color}; };
}

// Y points up, so a positive `by` moves the outline down.
Outline Lowered(const MeshContext& context, CornerRadii radius, float by, float reach = 0,
                float tolerance = Outline::kSharp) {
  const Vec2 drop{0, by};
  return {context.rect.min - drop, context.rect.max - drop, radius, context.pixelsPerUnit, reach, tolerance};
}

// The rectangle moves down with a pressed face, so `sunk` is taken off the offset: an offset of 6
// with 4 sunk leaves 2, and the shadow stays put on the screen.
void AddShadow(Mesh& mesh, const MeshContext& context, const ShapeStyle& style, float sunk, float alpha) {
  // A blurred edge, sampled at whole and half deviations.
  constexpr std::pair<float, float> kProfile[] = {{-2, 1},    {-1, 0.84f},    {0, 0.5f}, {0.5f, 0.31f},
                                                  {1, 0.16f}, {1.6f, 0.055f}, {2.5f, 0}};
  const Shadow& shadow = style.shadow;
  // Even a shadow without blur gets a fraction of a pixel, so its edge isn't jagged.
  const float blur = std::max(shadow.blur, 0.4f / context.pixelsPerUnit);
  // Straying by a tenth of the blur's deviation leaves no trace in the blurred edge.
  const float tolerance = std::max(Outline::kSharp, 0.1f * blur * context.pixelsPerUnit);
  const Outline outline = Lowered(context, style.radius, shadow.offset - sunk, shadow.spread + blur, tolerance);
  int inner = -1;
  for (const auto& [distance, strength] : kProfile) {
    const Outline::Paint paint = Plain(Faded(shadow.color, alpha * strength));
    // The rings run from the inside out, so the profile must stay in rising order. With a blur of
    // 4 and no spread, the shadow is full 8 units inside the edge, half on it and gone 10 units
    // outside.
    const int ring = outline.AddRing(mesh, shadow.spread + distance * blur, paint);
    // The first ring has none before it and is filled as the core; each later one is joined to its
    // predecessor.
    inner < 0 ? outline.FillRing(mesh, ring, paint) : outline.JoinRings(mesh, inner, ring);
    inner = ring;
  }
}

void AddBorder(Mesh& mesh, const Outline& outline, Stroke border, float pixel) {
  // A line thinner than a pixel is a whole pixel, and paler.
  const float width = std::max(border.width, pixel);
  // With a pixel of 1, a border of 0.25 is drawn 1 wide at a quarter of its alpha.
  const Outline::Paint solid = Plain(Faded(border.color, border.width / width));
  const Outline::Paint clear = Plain(Faded(border.color, 0));
  // For a width of 3 and a pixel of 1 the rings lie at -3.5, -2.5, -0.5 and 0.5. The least width
  // of a pixel keeps them in order: there the two solid rings meet but don't cross.
  const int rings[] = {outline.AddRing(mesh, -width - pixel / 2, clear),
                       outline.AddRing(mesh, -width + pixel / 2, solid), outline.AddRing(mesh, -pixel / 2, solid),
                       outline.AddRing(mesh, pixel / 2, clear)};
  for (int i = 0; i < 3; ++i) outline.JoinRings(mesh, rings[i], rings[i + 1]);
}

}  // namespace

void Shape::BuildMesh(Mesh& mesh, const MeshContext& context) const {
  const Color color = GetColor();
  const Vec2 min = context.rect.min, max = context.rect.max;
  // An empty rectangle draws nothing, and the gradient below can divide by the height.
  if (max.x <= min.x || max.y <= min.y) return;
  const float pixel = 1 / context.pixelsPerUnit;

  if (style_.shadow.color.a > 0) AddShadow(mesh, context, style_, sunk_, color.a);
  // A lip of 6 with the face sunk by 4 shows 2 units; once sunk by its whole width it is left out.
  if (style_.lip.width > sunk_) {
    Lowered(context, style_.radius, style_.lip.width - sunk_)
        .FillSmooth(mesh, 0, Plain(Faded(style_.lip.color, color.a)));
  }

  const Outline outline(min, max, style_.radius, context.pixelsPerUnit);
  const Gradient& fill = style_.fill;
  const bool bordered = style_.border.width > 0 && style_.border.color.a > 0;
  if (fill.top.a > 0 || fill.middle.a > 0 || fill.bottom.a > 0) {
    // Under a solid border the fill stops short, or it would show through the border's fading edge.
    const float inset = bordered && style_.border.color.a >= 1 ? style_.border.width / 2 : 0;
    outline.FillSmooth(mesh, -inset, [&](Vec2 point) {
      // Runs from -1 at the bottom through 0 in the middle to 1 at the top, so three quarters up
      // is halfway between `middle` and `top`. The clamp holds the end colours for points outside
      // the rectangle.
      const float height = std::clamp(2 * (point.y - min.y) / (max.y - min.y) - 1, -1.0f, 1.0f);
      return Vertex{point, Lerp(fill.middle, height > 0 ? fill.top : fill.bottom, std::abs(height)) * color};
    });
  }
  // The border takes only the graphic's alpha, not its tint.
  if (bordered) AddBorder(mesh, outline, {style_.border.width, Faded(style_.border.color, color.a)}, pixel);
}

Arc::Arc(float thickness, float amount) : thickness_(thickness), amount_(std::clamp(amount, 0.0f, 1.0f)) {
  takesPointer = false;
}

void Arc::SetAmount(float amount) { Change(amount_, std::clamp(amount, 0.0f, 1.0f)); }

void Arc::BuildMesh(Mesh& mesh, const MeshContext& context) const {
  const Vec2 size = context.rect.max - context.rect.min, centre = context.rect.min + size * 0.5f;
  // `radius` runs along the middle of the band, so its outer edge touches the shorter sides: 40 by
  // 60 with a thickness of 4 gives 18.
  const float half = thickness_ / 2, radius = std::min(size.x, size.y) / 2 - half;
  if (amount_ <= 0 || radius <= 0) return;
  const float fringe = 0.5f / context.pixelsPerUnit;
  const Color solid = GetColor(), clear = Faded(solid, 0);

  // The band is a row of cuts across it, each of four vertices: clear, solid, solid, clear.
  const auto addCut = [&](Vec2 middle, Vec2 inward, Vec2 outward) {
    const int first = mesh.AddVertex(middle + inward * (half + fringe), clear);
    mesh.AddVertex(middle + inward * (half - fringe), solid);
    mesh.AddVertex(middle + outward * (half - fringe), solid);
    mesh.AddVertex(middle + outward * (half + fringe), clear);
    // Joins this cut to the previous four vertices. Vertex 0 marks the first cut, which has
    // nothing to join, so the mesh must be empty when the arc starts.
    for (int i = first; first > 0 && i < first + 3; ++i) mesh.AddQuad(i - 4, i - 3, i + 1, i);
  };
  // `bend` turns the cut's two halves towards the tip of a round end.
  const auto cutAt = [&](float part, float bend) {
    const float angle = 2 * kPi * amount_ * part;
    // Sine and cosine are swapped from the usual order so that angle 0 is at the top and grows
    // clockwise; a quarter turn points right.
    const Vec2 out{std::sin(angle), std::cos(angle)};
    // At a bend of 0 the halves point inward and outward. At a quarter turn both point along the
    // band and meet at the tip.
    const Vec2 across = out * std::cos(bend), along = Vec2{out.y, -out.x} * std::sin(bend);
    addCut(centre + out * radius, along - across, along + across);
  };

  // A full ring closes on itself and has no ends to round.
  const int capSteps = amount_ < 1 ? 5 : 0;
  // The gap between a chord and its arc grows with the radius and the square of the angle, so the
  // square root keeps it about even at all sizes. A full ring with an outer radius of 25 pixels
  // takes 41 steps.
  const int steps = 1 + static_cast<int>(amount_ * 8 * std::sqrt((radius + half) * context.pixelsPerUnit));
  // The cuts must follow each other along the band: the starting cap from its tip, the arc, then
  // the closing cap to its tip.
  for (int step = capSteps; step > 0; --step) cutAt(0, -kPi / 2 * step / capSteps);
  for (int step = 0; step <= steps; ++step) cutAt(static_cast<float>(step) / steps, 0);
  for (int step = 1; step <= capSteps; ++step) cutAt(1, kPi / 2 * step / capSteps);
}

}  // namespace zedivi::inline engine
