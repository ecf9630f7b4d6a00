/*
 * Turns a pointer's place on a bar into a place in a horizontal list, and draws the list's own
 * place back onto the bar. Both sides speak in shares from 0 to 1, of the canvas's width on the
 * bar and of the models in the list. A press or a call by index moves the content at once, while a
 * drag only stores a destination that the frame updates then approach.
 */
#pragma once

#include <optional>

#include "engine/canvas/scroll/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace zedivi::lists {

/// A bar as wide as the screen for a horizontal finite list, with a marker that can point at one element.
template <class TManager>
class CustomScrollBar final : public Component {
 public:
  void ReceiveIndexToGo(int index, std::string letter) {
    // Held inside 0 to 1 without losing width: with a marker of 0.1 and 10 models, index 0 spans 0
    // to 0.1, not -0.05 to 0.05.
    const float right = std::min(std::max(Share(index) - sizeToGo_ / 2, 0.f) + sizeToGo_, 1.f);
    Span(*BtnGoToPlayer, right - sizeToGo_, right);
    TextBtnToGo->SetText(std::move(letter));
    BtnGoToPlayer->SetActive(true);
  }
  void GoToIndex(int index) { GoToRatio(Share(index), true); }
  void HandlePointerDown(const PointerEvent& event) { GoToRatio(RatioOf(event), true); }
  void HandleDrag(const PointerEvent& event) { GoToRatio(RatioOf(event), false); }

  /// The ratio names where the middle of the rows in sight should be.
  void GoToRatio(float ratio, bool immediate) {
    const float width = WidthElem * Manager->Count(), inSight = Share(Manager->LastIndex - Manager->FirstIndex);
    // With 10 elements of width 100 and indexes 2 to 6 in sight, ratio 0.5 gives -1000 * (0.5 -
    // 0.2) = -300.
    destination_ = std::clamp(-width * (ratio - inSight / 2), -width, 0.f);
    // Emptying the destination also ends a glide that an earlier drag began.
    if (immediate) Place(*std::exchange(destination_, std::nullopt));
  }

  /// The thumb, and the marker.
  Ref<Node> Slider, BtnGoToPlayer;
  Ref<Text> TextBtnToGo;
  Ref<ScrollView> Scroll;
  Ref<TManager> Manager;
  /// Units a second.
  float Speed = 0;
  float WidthElem = 0;

 private:
  void OnCreated() override {
    sizeToGo_ = BtnGoToPlayer->GetPlacement().anchorMax.x - BtnGoToPlayer->GetPlacement().anchorMin.x;
    BtnGoToPlayer->SetActive(false);
  }
  void OnUpdate() override {
    UpdateSlider();
    if (!destination_) return;
    const float at = Scroll->content->AnchoredPosition().x, step = DeltaTime().count() * Speed;
    const float next = at > *destination_ ? at - step : at + step;
    // The last step lands exactly on the destination, or the content would swing around it.
    Place(std::abs(next - *destination_) <= step ? *std::exchange(destination_, std::nullopt) : next);
    RequestFrame();
  }
  void UpdateSlider() {
    if (Manager->Count() == 0) return;
    const float centre = Share(Manager->FirstIndex + Manager->LastIndex) / 2;
    const float half = WidthElem / Scenes().CanvasSize().x / 2;
    Span(*Slider, std::max(centre - half, 0.f), std::min(centre + half, 1.f));
  }

  // An empty list divides by 1 instead of 0.
  float Share(float elements) const { return elements / std::max(Manager->Count(), 1); }
  void Place(float x) { Scroll->content->SetAnchoredPosition({x, Scroll->content->AnchoredPosition().y}); }
  static float RatioOf(const PointerEvent& event) {
    return std::clamp(event.position.x / Scenes().CanvasSize().x, 0.f, 1.f);
  }
  static void Span(Node& node, float left, float right) {
    node.SetAnchors({left, node.GetPlacement().anchorMin.y}, {right, node.GetPlacement().anchorMax.y});
  }

  float sizeToGo_ = 0;
  std::optional<float> destination_;
};

}  // namespace zedivi::lists
