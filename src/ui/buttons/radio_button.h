#pragma once

#include "engine/scene/placement.h"
#include "ui/buttons/base_buttons.h"

namespace zedivi::ui {

enum class RadioState { None = 0, On = 1, Off = 2 };

/// An on/off option: it reports what the player asks for, and shows what its owner confirms.
class RadioButtonScript final : public BaseButtonSound {
 public:
  void SetAnimOn(bool value);
  void OnClick();

  Event<bool> ESetOn;
  Event<bool> ESetAnimOn;

 private:
  void OnEnabled() override;

  RadioState current_ = RadioState::None;
};

/// A switch that animates itself. A click only asks for the other state, which its owner then sets.
class RadioButtonAnimationScript final : public BaseButtonSound {
 public:
  static constexpr Seconds AnimationDuration{0.4};

  void OnClick();
  Observable<bool> OnClickAsObservable();
  void SetState(bool active);

  /// The two parts of the knob, which move together.
  Ref<Node> onBtn, offBtn;
  std::vector<Ref<CanvasGroup>> onCanvasGroups, offCanvasGroups;
  Event<bool> eStateOn;

 private:
  /// At each enabling, so that a state set while it was hidden shows on its return, not a stale one.
  void OnEnabled() override { PlayStateAnimation(); }
  void PlayStateAnimation();
  void DoAnchorBtn(Node& part, float x);

  RadioState currentState_ = RadioState::None;
  /// Owns the running animation, which the next one or the switch's end stops where it is.
  Lifetime currentAnimationToken_;
};

inline constexpr Vec2 kSwitchSize{80, 44};

/// The gold switch of the settings.
RadioButtonScript& BuildSwitch(Node& parent, std::string name, const Placement& placement);
/// A switch whose knob carries the pictogram of its state.
RadioButtonAnimationScript& BuildIconSwitch(Node& parent, std::string name, const char* offGlyph, const char* onGlyph,
                                            const Placement& placement);

}  // namespace zedivi::ui
