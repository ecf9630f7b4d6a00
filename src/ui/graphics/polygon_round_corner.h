#pragma once

#include <vector>

#include "engine/canvas/graphic.h"

namespace zedivi::ui {

/// A four-cornered shape with rounded, movable corners and a gradient of two colours. The pointer finds its whole
/// rectangle. The public fields are for the builder: changing one later redraws nothing.
class PolygonRoundCorner final : public Graphic {
 public:
  Color ColorOne() const { return colorOne_; }
  Color ColorTwo() const { return colorTwo_; }
  void SetUniColor(Color color) { SetColors(color, color); }
  /// Left and right, or top and bottom.
  void SetColors(Color one, Color two);

  void BuildMesh(Mesh& mesh, const MeshContext& context) const override;
  /// Its layout lengths, as they were set.
  Vec2 PreferredSize(float = 0) const override { return {preferredWidth, preferredHeight}; }
  std::optional<LayoutWish> LayoutWishAlong(int axis) const override {
    return axis == 0 ? LayoutWish{preferredWidth, minWidth, flexibleWidth}
                     : LayoutWish{preferredHeight, minHeight, flexibleHeight};
  }
  int LayoutPriority() const override { return layoutPriority; }

  /// What each corner is moved by.
  Vec2 topLeft, topRight, bottomLeft, bottomRight;
  /// The corners' radius, as a fraction of half the shorter side.
  float RoundEdges = 0.5f;
  /// Fewer than 2 count as 2.
  int CornerVertexCount = 8;
  bool HorizontalGradient = false;
  /// What it asks of its group as a layout element, 0 until set. Changing one lays nothing out again.
  float minWidth = 0, preferredWidth = 0, flexibleWidth = 0;
  float minHeight = 0, preferredHeight = 0, flexibleHeight = 0;
  int layoutPriority = 0;

 private:
  Color colorOne_ = kTransparent;
  Color colorTwo_ = kTransparent;
  /// The centre and the corners' points last built, kept from one build to the next.
  mutable std::vector<Vertex> vertex_;
};

}  // namespace zedivi::ui
