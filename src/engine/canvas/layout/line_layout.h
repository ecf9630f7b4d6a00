#pragma once

#include "engine/canvas/layout/layout.h"

namespace zedivi::inline engine {

struct LineStyle {
  float spacing = 0;
  Insets padding;
  /// Where the children gather, as an anchor: {0, 1} is the top left.
  Vec2 align{0.5f, 0.5f};
  /// Makes each child as high as the row, or as wide as the column.
  bool stretch = false;
};

/// Children in one line.
class LineLayout : public LayoutGroup {
 public:
  void SetStyle(const LineStyle& style);

  float Measure(int axis) const override;
  void Arrange(int axis) override;

 protected:
  LineLayout(int axis, const LineStyle& style) : axis_(axis), style_(style) {}

 private:
  void ArrangeAlong();
  void ArrangeAcross();

  int axis_;
  LineStyle style_;
};

/// From left to right.
class RowLayout final : public LineLayout {
 public:
  explicit RowLayout(const LineStyle& style = {}) : LineLayout(0, style) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  explicit ColumnLayout(const LineStyle& style = {}) : LineLayout(1, style) {}
};

}  // namespace zedivi::inline engine
