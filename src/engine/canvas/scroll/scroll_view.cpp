/*
 * Keeps a content node moving inside its parent, driven by drags, the wheel, bars and its own
 * momentum. Pointer handlers and bars move the content at once, and the late update then coasts or
 * samples the speed, and reports to the bars and listeners if anything changed. All limits come
 * from `Correction`, which says how far the content must move back to lie within its ends. A drag
 * is worked out from where it began, so code that moves the content meanwhile has to go through
 * `ShiftContent`.
 */
#include "engine/canvas/scroll/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/layout/layout.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {
namespace {

/// Below these the content is at rest, in units and in units a second.
constexpr float kNear = 0.05f;
// A fling decays towards zero but never reaches it, so below this speed `Coast` ends it.
constexpr float kSlow = 2;
constexpr float kRubber = 0.55f;

/// Far down a long content, floats are too coarse for it to rest exactly on its end.
float Noise(float length) { return 1e-3f + length * 2.5e-7f; }

/// How far content follows a pull beyond its end: less and less, and never by a whole viewport.
float Stretched(float pull, float viewport) {
  // With a viewport of 400, a pull of 100 gives 55 * 400 / 455, about 48.
  return viewport > 0 ? pull * kRubber * viewport / (std::abs(pull) * kRubber + viewport) : 0;
}

/// The pull that stretches that far.
float PullFor(float stretch, float viewport) {
  // The inverse of `Stretched`: in a viewport of 400, 48.35 gives back a pull of about 100. No
  // pull reaches a full viewport, so from there on the stretch is returned as it is, which also
  // avoids dividing by zero.
  return std::abs(stretch) < viewport ? stretch * viewport / (kRubber * (viewport - std::abs(stretch))) : stretch;
}

/// Advances a critically damped spring, and gives its new distance from rest.
float Spring(float distance, float& velocity, float time, float elapsed) {
  // The floor keeps an `elasticity` of 0 from dividing by zero.
  const float rate = 2 / std::max(time, 0.001f);
  const float decay = std::exp(-rate * elapsed);
  // This is the exact solution, not a step-by-step estimate, so long frames stay stable. `drift`
  // must be taken before `velocity` is overwritten.
  const float drift = (velocity + rate * distance) * elapsed;
  velocity = (velocity - rate * drift) * decay;
  return (distance + drift) * decay;
}

}  // namespace

// `content` must be set and have a parent. The drag, wheel and late update handlers return early
// without content.
Node& ScrollView::Viewport() const { return *content->Parent(); }

Rect ScrollView::ContentBounds() const {
  const Node& node = *content;
  const Vec2 view = Viewport().Size();
  Vec2 size = node.Size() * node.Scale();
  // Small content is widened to the viewport around its pivot. With a pivot at the top, its top
  // edge stays the upper end.
  size = {std::max(size.x, view.x), std::max(size.y, view.y)};
  const Vec2 min = node.LocalPosition() - size * node.Pivot();
  return {min, min + size};
}

Vec2 ScrollView::Correction(Vec2 shift) const {
  Vec2 correction;
  if (movement == ScrollMovement::Free) return correction;
  const Rect view = Viewport().LocalRect(), bounds = ContentBounds();
  for (const int axis : {0, 1}) {
    // For a viewport from 0 to 100 and content from 10 to 210, `low` is -10 and the content must
    // go back by 10. Content from -150 to 50 gives a `high` of 50. As the bounds are no smaller
    // than the viewport, only one end can be open at a time.
    const float low = view.min[axis] - bounds.min[axis] - shift[axis];
    const float high = view.max[axis] - bounds.max[axis] - shift[axis];
    const float needed = low < 0 ? low : std::max(high, 0.f);
    if (Scrolls(axis) && std::abs(needed) > Noise(bounds.Size()[axis])) correction[axis] = needed;
  }
  return correction;
}

Vec2 ScrollView::Position() const {
  const Rect view = Viewport().LocalRect(), bounds = ContentBounds();
  Vec2 position;
  for (const int axis : {0, 1}) {
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // Content of 300 in a viewport of 100 hides 200; with its start 50 before the viewport's, the
    // position is 0.25. An axis with nothing hidden stays at 0.
    if (hidden > kNear) position[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
  }
  return position;
}

void ScrollView::SetPosition(int axis, float position) {
  // Pending layout could still change the content's size, and the shift is computed from it.
  FlushLayout();
  const Rect view = Viewport().LocalRect(), bounds = ContentBounds();
  Vec2 shift;
  shift[axis] = view.min[axis] - position * (bounds.Size()[axis] - view.Size()[axis]) - bounds.min[axis];
  velocity_[axis] = 0;
  ShiftContent(shift);
}

void ScrollView::ShiftContent(Vec2 distance) {
  content->SetAnchoredPosition(content->AnchoredPosition() + distance);
  // The drag's start and the last sampled position move along, so the next `OnDrag` doesn't undo
  // the shift and the speed sample doesn't take it for motion.
  contentStart_ += distance;
  lastPosition_ += distance;
}

void ScrollView::SetBar(int axis, ScrollBar* bar) {
  bars_[axis] = bar;
  barMoves_[axis] =
      bar ? bar->onValueChanged.Listen([this, axis](float value) { SetPosition(axis, value); }) : Subscription();
  // Forces the next `Report` through, so that a new bar is shown even if nothing has moved.
  reported_.reset();
}

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  dragging_ = true;
  // The drag starts from where the pointer was before this event's movement, so that distance
  // isn't lost.
  pointerStart_ = Viewport().ToLocal(event.position - event.delta);
  lastPosition_ = contentStart_ = content->AnchoredPosition();
  if (movement != ScrollMovement::Elastic) return;
  // Caught while springing back, it goes on from where it is.
  const Vec2 correction = Correction();
  for (const int axis : {0, 1}) {
    // `OnDrag` applies `Stretched` to the distance from `contentStart_`, so the start is put where
    // the unstretched pull would be. Without this the content would jump towards its end when
    // caught.
    contentStart_[axis] += correction[axis] - PullFor(correction[axis], Viewport().Size()[axis]);
  }
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !content) return;
  const Vec2 wanted = contentStart_ + Viewport().ToLocal(event.position) - pointerStart_;
  Vec2 position = content->AnchoredPosition();
  const Vec2 correction = Correction(wanted - position);
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    // The correction puts the content exactly on its end; an elastic view then gives back the
    // stretched part of the pull.
    position[axis] = wanted[axis] + correction[axis];
    if (movement == ScrollMovement::Elastic) position[axis] -= Stretched(correction[axis], Viewport().Size()[axis]);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!content || dragging_) return;
  // A view that scrolls only sideways takes an ordinary wheel too.
  const float sideways = vertical || event.wheel.x != 0 ? -event.wheel.x : event.wheel.y;
  const Vec2 shift = Vec2{horizontal ? sideways : 0, vertical ? -event.wheel.y : 0} * wheelStep;
  StopMovement();
  // The wheel stops at the ends even in an elastic view, since the correction is added in full.
  ShiftContent(shift + Correction(shift));
}

void ScrollView::OnDisabled() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  if (!content) return;
  FlushLayout();
  const float elapsed = static_cast<float>(DeltaTime(Clock::Unscaled).count());
  if (!dragging_) {
    Coast(elapsed);
  } else if (inertia && elapsed > 0) {
    // At 60 frames a second each sample weighs a quarter, which smooths out jitter. Holding still
    // before letting go lets the speed fade, so there is no fling.
    velocity_ = Lerp(velocity_, (content->AnchoredPosition() - lastPosition_) / elapsed, std::min(1.f, elapsed * 15));
  }
  lastPosition_ = content->AnchoredPosition();
  Report();
}

void ScrollView::Coast(float elapsed) {
  const Vec2 correction = Correction();
  // At rest no further frame is requested.
  if (correction == Vec2{} && velocity_ == Vec2{}) return;
  Vec2 shift;
  for (const int axis : {0, 1}) {
    float& speed = velocity_[axis];
    if (movement == ScrollMovement::Elastic && correction[axis] != 0) {
      float beyond = Spring(-correction[axis], speed, elasticity, elapsed);
      // The threshold stays above the noise that `Correction` ignores, so the spring lands on the
      // end instead of creeping.
      if (std::abs(beyond) < std::max(kNear, 2 * Noise(ContentBounds().Size()[axis]))) beyond = speed = 0;
      shift[axis] = correction[axis] + beyond;
    } else {
      // The power makes the decay independent of the frame rate: at 0.135, a speed of 1000 is 135
      // after a second.
      speed *= std::pow(decelerationRate, elapsed);
      if (!inertia || !Scrolls(axis) || std::abs(speed) < kSlow) speed = 0;
      shift[axis] = speed * elapsed;
    }
  }
  if (movement == ScrollMovement::Clamped) {
    const Vec2 excess = Correction(shift);
    shift += excess;
    // Only the axis that ran into its end loses its speed.
    velocity_ = {excess.x == 0 ? velocity_.x : 0, excess.y == 0 ? velocity_.y : 0};
  }
  content->SetAnchoredPosition(content->AnchoredPosition() + shift);
  RequestFrame();
}

void ScrollView::Report() {
  const Rect bounds = ContentBounds(), view = Viewport().LocalRect();
  const std::pair now(bounds, view);
  // An empty `reported_` equals nothing, so the first call and the one after `SetBar` go through.
  if (std::exchange(reported_, now) == now) return;
  const Vec2 position = Position(), correction = Correction();
  for (const int axis : {0, 1}) {
    if (!bars_[axis]) continue;
    const float whole = std::max(1.f, bounds.Size()[axis]);
    // The handle shrinks while the content is pulled past an end: 30 beyond, with 100 in view of
    // 300, gives 70 / 300. `Show` raises no event, so this doesn't come back through
    // `SetPosition`.
    bars_[axis]->Show(position[axis], (view.Size()[axis] - std::abs(correction[axis])) / whole);
    if (hidesIdleBars) bars_[axis]->GetNode().SetActive(whole > view.Size()[axis] + kNear);
  }
  onValueChanged.Invoke(position);
}

}  // namespace zedivi::inline engine
