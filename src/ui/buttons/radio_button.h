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

inline constexpr Vec2 kSwitchSize{80, 44};

/// The gold switch of the settings.
RadioButtonScript& BuildSwitch(Node& parent, std::string name, const Placement& placement);

}  // namespace zedivi::ui
