/*
 * Lays children out in equal cells, whatever sizes they ask for themselves. The column count is
 * settled first, the block's length follows from it, and measuring and arranging share both.
 */
#include "engine/canvas/layout/grid_layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace zedivi::inline engine {

void GridLayout::SetStyle(const GridStyle& style) {
  style_ = style;
  MarkStale();
}

int GridLayout::Columns() const {
  if (style_.columns > 0) return style_.columns;
  constexpr float kRounding = 0.01f;
  // n cells need only n - 1 gaps, so one spacing is added before dividing: a width of 320 with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3. The rounding keeps an exact fit from losing a
  // column.
  const float room = GetNode().Size().x - PaddingAlong(style_.padding, 0) + style_.spacing.x + kRounding;
  return std::max(1, static_cast<int>(room / std::max(1.f, style_.cell.x + style_.spacing.x)));
}

float GridLayout::Span(int axis, int count, int columns) const {
  if (count == 0) return 0;
  // Rows round up: 7 cells in 3 columns make 9 / 3 = 3 rows.
  const int cells = axis == 0 ? std::min(count, columns) : (count + columns - 1) / columns;
  return cells * (style_.cell[axis] + style_.spacing[axis]) - style_.spacing[axis];
}

float GridLayout::Measure(int axis) const {
  const int count = static_cast<int>(Members().size());
  // An automatic grid measures its width as a single row, since `Columns` would read the very
  // width being sought.
  const int columns = axis == 0 && style_.columns == 0 ? count : Columns();
  return Span(axis, count, columns) + PaddingAlong(style_.padding, axis);
}

void GridLayout::Arrange(int axis) {
  const auto members = Members();
  const int count = static_cast<int>(members.size());
  const int columns = Columns();
  const float start = AlignedStart(axis, Span(axis, count, columns), style_.padding, style_.align);
  for (int i = 0; i < count; ++i) {
    const int cell = axis == 0 ? i % columns : i / columns;
    Place(*members[i], axis, start + cell * (style_.cell[axis] + style_.spacing[axis]), style_.cell[axis]);
  }
}

}  // namespace zedivi::inline engine
