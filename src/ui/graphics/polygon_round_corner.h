#pragma once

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
  /// What a group or a fit to content reads of it: its two preferred lengths, as they were set.
  Vec2 PreferredSize(float = 0) const override { return {preferredWidth, preferredHeight}; }

  /// What each corner is moved by.
  Vec2 topLeft, topRight, bottomLeft, bottomRight;
  /// The corners' radius, as a fraction of half the shorter side.
  float RoundEdges = 0.5f;
  /// Fewer than 2 count as 2.
  int CornerVertexCount = 8;
  bool HorizontalGradient = false;
  /// Its lengths as a layout element, 0 until set. A group reads the preferred ones; the others ask nothing more of it
  /// than the 0 that they start from.
  float minWidth = 0, preferredWidth = 0, flexibleWidth = 0;
  float minHeight = 0, preferredHeight = 0, flexibleHeight = 0;
  int layoutPriority = 0;

 private:
  Color colorOne_ = kTransparent;
  Color colorTwo_ = kTransparent;
};

}  // namespace zedivi::ui
