#pragma once

#include <optional>

#include "engine/canvas/graphic.h"
#include "engine/canvas/input/pointer.h"
#include "engine/core/time.h"

namespace zedivi::inline engine {

/// Selected: chosen from code, and neither pressed nor under the pointer.
enum class ButtonState { Normal, Hovered, Pressed, Disabled, Selected };

/// How a button shows its state: by tinting its target, or not at all (it still sinks its face when pressed).
enum class ButtonTransition { None, ColorTint };

/// What a button's target is multiplied by in each state, times `colorMultiplier`.
struct ButtonColors {
  Color normal = kWhite;
  Color hovered = kWhite;
  Color pressed{0.88f, 0.88f, 0.88f, 1};
  Color selected = kWhite;
  Color disabled{0.6f, 0.6f, 0.6f, 0.6f};
  float colorMultiplier = 1;
  Seconds fade = 80ms;
};

/// Clicks when a graphic on its node or below is tapped. It has no look of its own: it tints `target`, lowers `face`,
/// and tells its state to whatever else should change.
class Button : public Component, public IPressHandler, public IHoverHandler {
 public:
  /// Its own flag; a group above can still switch it off.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool AcceptsPress() const override;

  /// Clicks it from code, if it would take a press, and shows it pressed for a moment.
  void Submit();

  ButtonState State() const { return state_; }
  const ButtonColors& Colors() const { return colors_; }
  void SetColors(const ButtonColors& colors);
  /// The colour of that state, times the multiplier; opaque black for a state that has none.
  Color TintOf(ButtonState state) const;
  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected);

  ButtonTransition transition = ButtonTransition::ColorTint;

  Event<> onClick;
  Event<ButtonState> onStateChanged;

  /// Tinted by state; may be empty.
  Ref<Graphic> target;
  /// Goes down by `sinkDepth` while pressed, onto the lip of its `Shape`; may be empty. Make it a child, and put a
  /// `HitArea` on the button's own node, so that it does not slip from under the pointer.
  Ref<Node> face;
  float sinkDepth = 4;

 protected:
  /// Shows the state: at once when `instant`, else over the fade.
  virtual void DoStateTransition(ButtonState state, bool instant);
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  void UpdateState(bool instantly = false);
  void Show(std::optional<Color> tint, float depth);

  bool interactable_ = true;
  bool selected_ = false;
  bool down_ = false;
  bool inside_ = false;
  /// While a `Submit` shows.
  Subscription submitted_;
  ButtonState state_ = ButtonState::Normal;
  ButtonColors colors_;
  float depth_ = 0;
  Subscription fading_;
};

}  // namespace zedivi::inline engine
