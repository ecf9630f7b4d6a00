#pragma once

#include "engine/canvas/input/pointer.h"

namespace zedivi::inline engine {

enum class BarDirection { Horizontal, Vertical };

/// A handle that slides along its parent, the track. A press on the track brings the handle there.
class ScrollBar : public Component, public IPressHandler, public IDragHandler {
 public:
  explicit ScrollBar(BarDirection direction = BarDirection::Vertical) : axis_(direction == BarDirection::Vertical) {}

  /// From 0, at the left or the bottom, to 1.
  float Value() const { return value_; }
  void SetValue(float value);
  /// Sets the value, and the handle's share of the track, without raising `onValueChanged`.
  void Show(float value, float handleShare);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override { onClick.Invoke(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Invoke(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { onEndDrag.Invoke(event); }

  Event<float> onValueChanged;
  /// For what moves with the bar: how the player handles it.
  Event<PointerEvent> onBeginDrag, onEndDrag, onClick;
  /// A stretched node: the bar sets its anchors along the track.
  Ref<Node> handle;
  float minHandleLength = 32;

 protected:
  void OnEnabled() override { PlaceHandle(); }

 private:
  void PlaceHandle();
  float ShownShare() const;
  /// Where the pointer is, as a fraction of the track.
  float Along(const PointerEvent& event) const;

  int axis_;
  float value_ = 0;
  float share_ = 0.2f;
  /// From the handle's start to where it is held, as a fraction of the track.
  float grip_ = 0;
};

}  // namespace zedivi::inline engine
