#pragma once

#include <optional>

#include "engine/canvas/scroll/scroll_bar.h"

namespace zedivi::inline engine {

/// What happens at the ends of the content.
enum class ScrollMovement { Free, Elastic, Clamped };

/// Moves `content` inside its parent, the viewport, by drag, fling, wheel and bars. Give the viewport a `RectMask`, and
/// a `HitArea` so that the gaps drag too. Content smaller than the viewport rests where its pivot says.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
 public:
  Node& Viewport() const;

  /// On each axis from 0, at the left or the bottom, to 1; beyond while it is pulled past an end.
  Vec2 Position() const;
  /// These stop any fling on their axis.
  void SetHorizontalPosition(float position) { SetPosition(0, position); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }

  /// Of the content, in units a second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }
  /// Moves the content without disturbing a drag or a fling, as when rows are inserted above those in sight.
  void ShiftContent(Vec2 distance);

  ScrollBar* HorizontalBar() const { return bars_[0].Get(); }
  ScrollBar* VerticalBar() const { return bars_[1].Get(); }
  void SetHorizontalBar(ScrollBar* bar) { SetBar(0, bar); }
  void SetVerticalBar(ScrollBar* bar) { SetBar(1, bar); }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  /// Raised with `Position()` in the late update of each frame in which the content or the viewport has changed.
  Event<Vec2> onValueChanged;

  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  /// About how many seconds the content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The part of a fling's speed that is left after a second.
  float decelerationRate = 0.135f;
  /// Units for each notch of the wheel.
  float wheelStep = 64;
  /// Deactivates a bar while all the content is in sight.
  bool hidesIdleBars = false;

 protected:
  void OnDisabled() override;
  void OnLateUpdate() override;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  /// In the viewport's units, and never smaller than the viewport.
  Rect ContentBounds() const;
  /// What would bring the content back within its ends, after a move by `shift`.
  Vec2 Correction(Vec2 shift = {}) const;
  void SetPosition(int axis, float position);
  void SetBar(int axis, ScrollBar* bar);
  void Coast(float elapsed);
  void Report();

  Ref<ScrollBar> bars_[2];
  Subscription barMoves_[2];
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 lastPosition_;
  /// The content's bounds and the viewport's, when last reported.
  std::optional<std::pair<Rect, Rect>> reported_;
};

}  // namespace zedivi::inline engine
