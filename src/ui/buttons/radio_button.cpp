#include "ui/buttons/radio_button.h"

#include "animbind/radio_button_controller.h"
#include "ui/kit.h"

namespace zedivi::ui {

void RadioButtonScript::SetAnimOn(bool value) {
  current_ = value ? RadioState::On : RadioState::Off;
  if (IsActiveAndEnabled()) ESetAnimOn.Invoke(value);
}

void RadioButtonScript::OnClick() {
  const bool wanted = current_ == RadioState::Off;
  current_ = wanted ? RadioState::On : RadioState::Off;
  ESetOn.Invoke(wanted);
  PlaySound();
}

void RadioButtonScript::OnEnabled() {
  if (current_ != RadioState::None) ESetAnimOn.Invoke(current_ == RadioState::On);
}

RadioButtonScript& BuildSwitch(Node& parent, std::string name, const Placement& placement) {
  auto& track = Plate(parent, std::move(name), {kFullyRound, theme::kNight, theme::kButtonEdge}, placement);
  track.minHitSize = kKnobSize;
  Node& node = track.GetNode();
  Decoration(node, "Lit", {kFullyRound, theme::kGoldFill});
  Decoration(node, "Knob", {kFullyRound, kWhite, {}, {}, theme::kCardShadow}, Centered({36, 36}));

  auto& script = node.Add<RadioButtonScript>();
  node.Add<Button>().onClick.Connect(script, &RadioButtonScript::OnClick);
  auto [receiver, events] = animbind::AddAnimator<animbind::RadioButtonController>(node);
  script.ESetAnimOn.Connect(*receiver, &animbind::RadioButtonControllerReceiver::IsOnSet);
  return script;
}

}  // namespace zedivi::ui
