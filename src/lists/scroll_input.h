#pragma once

#include "engine/canvas/input/pointer.h"
#include "engine/core/time.h"

namespace zedivi::lists {

/// Turns each drag of its node into exactly one of its events.
class SwipeListener final : public Component, public IDragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// Along one axis, in screen pixels.
  float minDistance = 100;
  Seconds maxTime{0.5};
  Event<> RightSwipe, LeftSwipe, UpSwipe, DownSwipe, OnEndDragWithoutSwipe;

 private:
  Seconds beginDate_{};
  Vec2 beginPosition_;
};

/// Raises the drag threshold on screens taller than a reference, so that an unsteady tap stays a tap.
class DragThresholdScript final : public Component {
 public:
  int referenceResolutionWidth = 1080;

 private:
  void OnStart() override;
};

/// Removes the bars of the scroll view on its node.
class ScrollRectAdapter final : public Component {
  void OnCreated() override;
};

/// Makes the recycling list on its node coast and spring, with no bar.
class ScrollBarItemListAdapter final : public Component {
  void OnCreated() override;
};

}  // namespace zedivi::lists
