/*
 * Stretches a scroll view's content through its anchors, so that the scroll limits follow the
 * views at the two ends of the list. Detect and Release keep track of those views and call
 * RecomputeRect while at least one is known. From InitAdapt until the first RecomputeRect, the
 * scroll view moves freely.
 */
#include "lists/list_bounds.h"

namespace zedivi::lists {

void AdaptScrollRectToRepositionnedElementsScript::InitAdapt() {
  // RecomputeRect calls this too, and a second pass would store Free as the movement to give back.
  if (std::exchange(isInit_, true)) return;
  movementType_ = std::exchange(scrollRect->movement, ScrollMovement::Free);
  horizontal_ = scrollRect->horizontal;
  vertical_ = scrollRect->vertical;
  contentTransform_ = scrollRect->content;
  for (const auto& child : contentTransform_->Children()) objectsTransform_.emplace_back(*child);
}

void AdaptScrollRectToRepositionnedElementsScript::Detect(Ref<IExposeTransform>& end, IExposeTransform& view) {
  if (end.Get() == &view) return;
  end = view;
  RecomputeRect();
}

void AdaptScrollRectToRepositionnedElementsScript::Release(Ref<IExposeTransform>& end, IExposeTransform& view) {
  if (end.Get() != &view) return;
  end = nullptr;
  if (first || last) RecomputeRect();
}

void AdaptScrollRectToRepositionnedElementsScript::RecomputeRect() {
  InitAdapt();
  Node& contentTransform = *contentTransform_;
  const Node& scrollRectTransform = *this->scrollRectTransform;
  std::vector<Vec2> places;
  // New anchors carry the children along, so their world places are taken first and given back at
  // the end.
  for (const auto& child : objectsTransform_) places.push_back(child->WorldPosition());

  Vec2 min, max;
  if ((horizontal_ || vertical_) && (first || last)) {
    const int axis = vertical_;
    const auto measure = [&](const IExposeTransform& view, const Node& rest) {
      return (scrollRectTransform.ToLocal(view.ExposedTransform->WorldPosition()) -
              scrollRectTransform.ToLocal(rest.WorldPosition()))[axis];
    };
    const float length = scrollRectTransform.Size()[axis];
    const float toFirst = first ? measure(*first, *firstReposition) : 0;
    float toLast = last ? measure(*last, *lastReposition) : 0;
    if (first && !vertical_) toLast = std::max(toFirst, toLast);
    min = contentTransform.GetPlacement().anchorMin;
    max = contentTransform.GetPlacement().anchorMax;
    // Anchors are fractions of the length. With a length of 400, no offsets and a last view 200
    // past its rest, max is 600 / 400 = 1.5; without a last view it is 50000 / 400 = 125.
    min[axis] = (first ? toFirst - contentTransform.Offsets().min[axis] : -overSize) / length;
    max[axis] = (last ? toLast + length - contentTransform.Offsets().max[axis] : overSize) / length;
  }
  contentTransform.SetAnchors(min, max);
  for (size_t i = 0; i < places.size(); ++i) objectsTransform_[i]->SetWorldPosition(places[i]);
  scrollRect->movement = movementType_;
}

}  // namespace zedivi::lists
