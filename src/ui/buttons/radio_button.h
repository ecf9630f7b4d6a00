#pragma once

#include "engine/scene/placement.h"
#include "ui/buttons/base_buttons.h"

namespace zedivi::ui {

// Each switch keeps its own sound service: without one in its context it is silent.

enum class RadioState { None = 0, On = 1, Off = 2 };

/// An on/off option: it reports what the player asks for, and shows what its owner confirms.
class RadioButtonScript final : public Component {
 public:
  using BoolEvent = Event<bool>;

  void SetAnimOn(bool value);
  void OnClick();

  BoolEvent ESetOn;
  BoolEvent ESetAnimOn;

 private:
  void MyInitialize() override { MyInitialize(injectedSound_.Get()); }
  /// The injection's entry, with the sound service of any context in reach, or none.
  void MyInitialize(SoundManagerScript* soundManager);
  void OnEnabled() override;
  void PlaySound() const;

  InjectOptional<SoundManagerScript> injectedSound_;
  Ref<SoundManagerScript> soundManagerScript_;
  /// Exactly when a sound service was given.
  bool soundEnabled_ = false;
  RadioState current_ = RadioState::None;
};

/// A switch that animates itself. A click only asks for the other state, which its owner then sets.
class RadioButtonAnimationScript final : public Component {
 public:
  using BoolEvent = Event<bool>;

  static constexpr Seconds AnimationDuration{0.4};

  void OnClick();
  Observable<bool> OnClickAsObservable();
  void SetState(bool active);

  /// The two parts of the knob, which move together.
  Ref<Node> onBtn, offBtn;
  std::vector<Ref<CanvasGroup>> onCanvasGroups, offCanvasGroups;
  BoolEvent eStateOn;

 private:
  void MyInitialize() override { MyInitialize(injectedSound_.Get()); }
  /// The injection's entry, with the sound service of any context in reach, or none.
  void MyInitialize(SoundManagerScript* soundManager);
  /// At each enabling, so that a state set while it was hidden shows on its return, not a stale one.
  void OnEnabled() override { PlayStateAnimation(); }
  void PlayStateAnimation();
  void DoAnchorBtn(Node& part, float x);
  void PlaySound() const;

  InjectOptional<SoundManagerScript> injectedSound_;
  Ref<SoundManagerScript> soundManagerScript_;
  /// Exactly when a sound service was given.
  bool soundEnabled_ = false;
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
