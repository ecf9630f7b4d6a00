#pragma once

#include "engine/canvas/layout/layout.h"

namespace zedivi::inline engine {

struct GridStyle {
  Vec2 cell{100, 100};
  Vec2 spacing;
  Insets padding;
  /// Where the block of cells lies, as an anchor: {0, 1} is the top left.
  Vec2 align{0.5f, 1};
  /// 0: as many as fit.
  int columns = 0;
};

/// Children in equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  explicit GridLayout(const GridStyle& style = {}) : style_(style) {}

  void SetStyle(const GridStyle& style);
  /// At the present width.
  int Columns() const;

  float Measure(int axis) const override;
  void Arrange(int axis) override;

 private:
  /// The size of the block that `count` cells make in that many columns.
  float Span(int axis, int count, int columns) const;

  GridStyle style_;
};

}  // namespace zedivi::inline engine
