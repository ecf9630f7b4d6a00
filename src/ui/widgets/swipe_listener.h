#pragma once

#include "engine/canvas/input/pointer.h"
#include "engine/core/time.h"

namespace zedivi::ui {

/// Tells a quick sideways drag over its node: far enough, fast enough, and more sideways than up or down.
class SwipeListener final : public Component, public IDragHandler {
 public:
  Event<> LeftSwipe, RightSwipe;
  float minDistance = 80;
  Seconds maxTime{0.6};

 private:
  void OnBeginDrag(const PointerEvent&) override { start_ = UnscaledTime(); }
  void OnEndDrag(const PointerEvent& event) override {
    const Vec2 travel = event.position - event.pressPosition;
    if (UnscaledTime() - start_ > maxTime || std::abs(travel.x) < minDistance) return;
    if (std::abs(travel.x) < 2 * std::abs(travel.y)) return;
    (travel.x < 0 ? LeftSwipe : RightSwipe).Invoke();
  }

  Seconds start_{};
};

}  // namespace zedivi::ui
