/*
 * Small components that set up touch and scrolling: one sorts finished drags into swipes, one
 * raises the input's drag threshold, and two take the bars off a scroll view on their own node.
 */
#include "lists/scroll_input.h"

#include "engine/canvas/input/input.h"
#include "engine/canvas/screen.h"
#include "engine/core/log.h"
#include "lists/recycling_list.h"

namespace zedivi::lists {
namespace {

void RemoveBars(ScrollView& view) {
  for (ScrollBar* bar : {view.HorizontalBar(), view.VerticalBar()}) {
    if (bar) bar->GetNode().SetActive(false);
  }
  // Cleared after the loop above, which still reads the bars from the view.
  view.SetHorizontalBar(nullptr);
  view.SetVerticalBar(nullptr);
}

}  // namespace

void SwipeListener::OnBeginDrag(const PointerEvent& event) {
  beginDate_ = UnscaledTime();
  beginPosition_ = event.position;
}

void SwipeListener::OnEndDrag(const PointerEvent& event) {
  const Vec2 moved = (event.position - beginPosition_) * TheScreen().PixelsPerUnit();
  // A drag that lasts maxTime or longer is no swipe, however far it went.
  if (UnscaledTime() - beginDate_ < maxTime) {
    // The horizontal axis is tested first, so a quick drag of 120 by 300 pixels goes left or
    // right.
    if (std::abs(moved.x) >= minDistance) return (moved.x < 0 ? LeftSwipe : RightSwipe).Invoke();
    if (std::abs(moved.y) >= minDistance) return (moved.y < 0 ? DownSwipe : UpSwipe).Invoke();
  }
  OnEndDragWithoutSwipe.Invoke();
}

void DragThresholdScript::OnStart() {
  // Both in pixels: the canvas already grows with the screen, so its units would scale the threshold twice.
  float& threshold = TheInput().dragThreshold;
  const float height = TheScreen().Pixels().height;
  // Never lowers the threshold: against 1080, a height of 2160 turns 10 into 20, while 720 leaves
  // it at 10.
  threshold = std::max(threshold, std::nearbyint(height / referenceResolutionWidth * threshold));
}

void ScrollRectAdapter::OnCreated() {
  if (auto* view = GetNode().Get<ScrollView>()) RemoveBars(*view);
}

void ScrollBarItemListAdapter::OnCreated() {
  // The list has to be on the node already when this component is created.
  auto* list = GetNode().Get<RecyclingList>();
  if (!list) return LogError("No recycling list on \"{}\"", GetNode().Name());
  list->inertia = true;
  list->movement = ScrollMovement::Elastic;
  RemoveBars(*list);
}

}  // namespace zedivi::lists
