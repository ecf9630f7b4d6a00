/*
 * Shows a value and a share, both from 0 to 1, as the handle's anchors within its parent, the
 * track, and turns presses and drags back into values. `Show` is silent, while `SetValue` reports
 * a change.
 */
#include "engine/canvas/scroll/scroll_bar.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace zedivi::inline engine {

void ScrollBar::SetValue(float value) {
  const float old = value_;
  Show(value, share_);
  // Compared after clamping, so dragging on past an end raises nothing.
  if (value_ != old) onValueChanged.Invoke(float{value_});
}

void ScrollBar::Show(float value, float handleShare) {
  value_ = std::clamp(value, 0.f, 1.f);
  share_ = std::clamp(handleShare, 0.f, 1.f);
  PlaceHandle();
}

float ScrollBar::ShownShare() const {
  const float track = handle->Parent()->Size()[axis_];
  // On a track of 200, a least length of 20 lifts a share of 0.05 to 0.1.
  return track > minHandleLength ? std::max(share_, minHandleLength / track) : 1;
}

void ScrollBar::PlaceHandle() {
  if (!handle) return;
  const float share = ShownShare();
  Placement placement = handle->GetPlacement();
  // The handle travels only what it leaves free: value 0.5 and share 0.2 span 0.4 to 0.6.
  placement.anchorMin[axis_] = value_ * (1 - share);
  placement.anchorMax[axis_] = placement.anchorMin[axis_] + share;
  handle->SetPlacement(placement);
}

float ScrollBar::Along(const PointerEvent& event) const {
  const Node& track = *handle->Parent();
  return (track.ToLocal(event.position) - track.LocalRect().min)[axis_] / std::max(1.f, track.Size()[axis_]);
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  if (!handle) return;
  const float share = ShownShare();
  grip_ = Along(event) - value_ * (1 - share);
  if (grip_ >= 0 && grip_ <= share) return;
  // A press beside the handle brings its middle there.
  grip_ = share / 2;
  ScrollBar::OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  // A handle that fills the track cannot move, and would make the divisor zero.
  if (handle && ShownShare() < 1) SetValue((Along(event) - grip_) / (1 - ShownShare()));
}

}  // namespace zedivi::inline engine
