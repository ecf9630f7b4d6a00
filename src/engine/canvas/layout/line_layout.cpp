/*
 * Sets children one after another along `axis_` and sizes each by itself across it. Along the
 * line, spare room goes to flexible children and a shortage is taken from those that can shrink.
 * Measuring adds up the preferred sizes along the line and takes the largest across it.
 */
#include "engine/canvas/layout/line_layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace zedivi::inline engine {

void LineLayout::SetStyle(const LineStyle& style) {
  style_ = style;
  MarkStale();
}

float LineLayout::Measure(int axis) const {
  const auto members = Members();
  // The size is unsigned, so an empty line must not reach the subtraction.
  float size = axis == axis_ && !members.empty() ? style_.spacing * (members.size() - 1) : 0;
  for (const Node* member : members) {
    const float wanted = *ResolvedWish(*member, axis, style_.stretch && axis != axis_).preferred;
    size = axis == axis_ ? size + wanted : std::max(size, wanted);
  }
  return size + PaddingAlong(style_.padding, axis);
}

void LineLayout::Arrange(int axis) { axis == axis_ ? ArrangeAlong() : ArrangeAcross(); }

void LineLayout::ArrangeAlong() {
  const auto members = Members();
  std::vector<LayoutWish> wishes;
  // Starts one spacing short, because the loop adds one for each child and n children have n - 1
  // gaps.
  float wanted = -style_.spacing, shrinkable = 0, flexible = 0;
  for (const Node* member : members) {
    const LayoutWish& wish = wishes.emplace_back(ResolvedWish(*member, axis_));
    wanted += *wish.preferred + style_.spacing;
    shrinkable += *wish.preferred - *wish.min;
    flexible += wish.flexible;
  }

  const float spare = GetNode().Size()[axis_] - PaddingAlong(style_.padding, axis_) - wanted;
  const float growth = spare > 0 && flexible > 0 ? spare / flexible : 0;
  // With 20 too little room and 50 to give up, this is 0.4, and a child of 100 with a `min` of 50
  // becomes 80. At 1 all are at their `min`, and the line overflows.
  const float shrink = spare < 0 && shrinkable > 0 ? std::min(1.f, -spare / shrinkable) : 0;
  // Aligns the length really used; once flexible children have taken the spare room, alignment
  // changes nothing.
  float start = AlignedStart(axis_, wanted + growth * flexible - shrink * shrinkable, style_.padding, style_.align);
  for (size_t i = 0; i < members.size(); ++i) {
    const float size = Lerp(*wishes[i].preferred, *wishes[i].min, shrink) + growth * wishes[i].flexible;
    Place(*members[i], axis_, start, size);
    start += size + style_.spacing;
  }
}

void LineLayout::ArrangeAcross() {
  const int axis = 1 - axis_;
  const float room = std::max(0.f, GetNode().Size()[axis] - PaddingAlong(style_.padding, axis));
  for (Node* member : Members()) {
    float size = room;
    if (!style_.stretch) {
      const LayoutWish wish = ResolvedWish(*member, axis);
      // `min` wins over the room, so a child may stick out.
      size = std::max(*wish.min, wish.flexible > 0 ? room : std::min(room, *wish.preferred));
    }
    Place(*member, axis, AlignedStart(axis, size, style_.padding, style_.align), size);
  }
}

}  // namespace zedivi::inline engine
