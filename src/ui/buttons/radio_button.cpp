/*
 * Holds two kinds of on/off switch and the builders that assemble them. `RadioButtonScript` flips
 * its own state on a click and reports it, while its look follows a separate event into a
 * generated animator. `RadioButtonAnimationScript` only asks for the opposite state on a click; it
 * changes when `SetState` is called, and then runs its own tweens.
 */
#include "ui/buttons/radio_button.h"

#include "animbind/radio_button_controller.h"
#include "foundation/sound/sound_manager_script.h"
#include "ui/buttons/switch_parts.h"

namespace zedivi::ui {

void RadioButtonScript::MyInitialize(SoundManagerScript* soundManager) {
  soundManagerScript_ = soundManager;
  // `PlaySound` tests this flag alone, so it must change together with the pointer.
  soundEnabled_ = soundManager != nullptr;
}

void RadioButtonScript::PlaySound() const {
  if (soundEnabled_) soundManagerScript_->PlaySound(ESounds::FX_CLICK);
}

void RadioButtonScript::SetAnimOn(bool value) {
  // Stored even while the switch is inactive, when no event goes out; `OnEnabled` then sends the
  // stored state.
  current_ = value ? RadioState::On : RadioState::Off;
  if (IsActiveAndEnabled()) ESetAnimOn.Invoke(value);
}

void RadioButtonScript::OnClick() {
  const bool wanted = current_ == RadioState::Off;
  current_ = wanted ? RadioState::On : RadioState::Off;
  // Reports the choice without raising `ESetAnimOn`, so the look stays as it is until `SetAnimOn`
  // is called or the switch is enabled again.
  ESetOn.Invoke(wanted);
  PlaySound();
}

void RadioButtonScript::OnEnabled() {
  // Before the first state is set there is nothing to replay.
  if (current_ != RadioState::None) ESetAnimOn.Invoke(current_ == RadioState::On);
}

void RadioButtonAnimationScript::MyInitialize(SoundManagerScript* soundManager) {
  soundManagerScript_ = soundManager;
  soundEnabled_ = soundManager != nullptr;
}

void RadioButtonAnimationScript::PlaySound() const {
  if (soundEnabled_) soundManagerScript_->PlaySound(ESounds::FX_CLICK);
}

void RadioButtonAnimationScript::OnClick() {
  // `currentState_` is left alone: from Off, two clicks both send true unless `SetState(true)`
  // comes between them.
  eStateOn.Invoke(currentState_ != RadioState::On);
  PlaySound();
}

// The click's sound starts again for each subscriber, so that one is heard.
Observable<bool> RadioButtonAnimationScript::OnClickAsObservable() {
  return eStateOn.Observe().Do([this](bool) { PlaySound(); });
}

void RadioButtonAnimationScript::SetState(bool active) {
  const RadioState state = active ? RadioState::On : RadioState::Off;
  // The exchange comes first, so the state is stored even when nothing is played. Setting the same
  // state again does not restart the animation.
  if (std::exchange(currentState_, state) != state && IsActiveAndEnabled()) PlayStateAnimation();
}

void RadioButtonAnimationScript::PlayStateAnimation() {
  // Drops the tweens of the previous change, so that two sets do not pull at the same knobs.
  currentAnimationToken_.Renew();
  const bool on = currentState_ == RadioState::On, off = currentState_ == RadioState::Off;
  for (const auto& group : onCanvasGroups) TweenAlpha(currentAnimationToken_, *group, on ? 1 : 0, AnimationDuration);
  for (const auto& group : offCanvasGroups) TweenAlpha(currentAnimationToken_, *group, off ? 1 : 0, AnimationDuration);
  // Both knobs travel together while they cross-fade, and so look like one knob changing its face.
  for (const auto& part : {onBtn, offBtn}) DoAnchorBtn(*part, on ? 1 : 0);
}

void RadioButtonAnimationScript::DoAnchorBtn(Node& part, float x) {
  // Anchor and pivot move together to keep the knob inside the rail. With a rail 100 wide and a
  // knob 40 wide, the knob's left edge goes from 0 to 60; with the pivot left at 0 it would end at
  // 100, outside.
  TweenAnchors(currentAnimationToken_, part, {x, 0.5f}, {x, 0.5f}, AnimationDuration);
  TweenPivot(currentAnimationToken_, part, {x, part.Pivot().y}, AnimationDuration);
}

RadioButtonAnimationScript& BuildIconSwitch(Node& parent, std::string name, const char* offGlyph, const char* onGlyph,
                                            const Placement& placement) {
  const auto [node, lit] = SwitchTrack(parent, std::move(name), placement);
  auto& script = node.Add<RadioButtonAnimationScript>();
  node.Add<Button>().onClick.Connect(script, &RadioButtonAnimationScript::OnClick);
  Node& rail = node.AddChild("Rail", Stretch(4));
  const auto knob = [&](const char* knobName, Color fill, const char* glyph, Color ink) -> Node& {
    Node& part = Decoration(rail, knobName, KnobShape(fill), MiddleLeft({}, kSwitchKnobSize)).GetNode();
    Label(part, "Icon", glyph, {theme::kSmallIcon.text, ink}).SetFontSize(24);
    return part;
  };
  script.offBtn = knob("Off", theme::kMuted, offGlyph, theme::kNight);
  script.onBtn = knob("On", theme::kIvory, onGlyph, theme::kDeepGold);
  script.offCanvasGroups = {script.offBtn->Add<CanvasGroup>()};
  // The on knob starts at alpha 0, so the off face shows before any state is set. The track's lit
  // part fades along with the on knob.
  script.onCanvasGroups = {script.onBtn->Add<CanvasGroup>(0.f), lit};
  return script;
}

RadioButtonScript& BuildSwitch(Node& parent, std::string name, const Placement& placement) {
  Node& node = SwitchTrack(parent, std::move(name), placement).track;
  Node& knob = Decoration(node, "Knob", KnobShape(kWhite), Centered(kSwitchKnobSize)).GetNode();
  Label(knob, "Tick", icons::kCheck, {theme::kSmallIcon.text, theme::kDeepGold}).SetFontSize(24);

  auto& script = node.Add<RadioButtonScript>();
  node.Add<Button>().onClick.Connect(script, &RadioButtonScript::OnClick);
  auto [receiver, events] = animbind::AddAnimator<animbind::RadioButtonController>(node);
  // This connection carries the state to the animator; the click handler above does not reach it
  // directly.
  script.ESetAnimOn.Connect(*receiver, &animbind::RadioButtonControllerReceiver::IsOnSet);
  return script;
}

}  // namespace zedivi::ui
