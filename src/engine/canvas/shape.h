#pragma once

#include "engine/canvas/draw/outline.h"
#include "engine/canvas/graphic.h"

namespace zedivi::inline engine {

/// One colour, or two or three from top to bottom.
struct Gradient {
  constexpr Gradient(Color all = {1, 1, 1, 1}) : top(all), middle(all), bottom(all) {}
  constexpr Gradient(Color top, Color bottom) : top(top), middle(Lerp(top, bottom, 0.5f)), bottom(bottom) {}
  constexpr Gradient(Color top, Color middle, Color bottom) : top(top), middle(middle), bottom(bottom) {}
  bool operator==(const Gradient&) const = default;

  Color top, middle, bottom;
};

/// A line along the inside of the edge.
struct Stroke {
  float width = 0;
  Color color{0, 0, 0, 0};

  bool operator==(const Stroke&) const = default;
};

/// A soft copy behind the shape, `offset` units lower. With no offset and a bright colour it is a glow.
struct Shadow {
  float offset = 0;
  /// The standard deviation of the blur.
  float blur = 0;
  Color color{0, 0, 0, 0};
  /// Grows the copy on every side.
  float spread = 0;

  bool operator==(const Shadow&) const = default;
};

struct ShapeStyle {
  CornerRadii radius;
  Gradient fill;
  Stroke border;
  /// A solid edge that shows below the rectangle, as under a raised button.
  Stroke lip;
  Shadow shadow;

  bool operator==(const ShapeStyle&) const = default;
};

/// A rectangle, rounded rectangle, pill or disc, with smooth edges at any density. The graphic's colour multiplies the
/// fill, and its alpha everything.
class Shape : public Graphic {
 public:
  Shape() = default;
  explicit Shape(const ShapeStyle& style) : style_(style) {}

  void SetStyle(const ShapeStyle& style) { Change(style_, style); }
  void SetFill(const Gradient& fill) { Change(style_.fill, fill); }
  void SetBorder(const Stroke& border) { Change(style_.border, border); }
  /// For a button whose face has moved down that far: its lip and shadow stay where they were.
  void SetSunk(float depth) { Change(sunk_, depth); }

  void BuildMesh(Mesh& mesh, const MeshContext& context) const override;

 private:
  ShapeStyle style_;
  float sunk_ = 0;
};

/// A ring, or a part of one with round ends, inside its rectangle: timers and spinners.
class Arc : public Graphic {
 public:
  explicit Arc(float thickness = 4, float amount = 1);

  float Amount() const { return amount_; }
  /// The part of the turn that shows, from 0 to 1, starting at the top.
  void SetAmount(float amount);

  void BuildMesh(Mesh& mesh, const MeshContext& context) const override;

 private:
  float thickness_;
  float amount_;
};

}  // namespace zedivi::inline engine
