/*
 * Shows an on/off state by the knob's place and colour, two crossfading backgrounds and a caption.
 * A new status is animated while the switch is active and only stored otherwise; each enabling
 * then writes the stored state whole at the end of the frame. Both paths set the state first,
 * because the caption key, the knob's colour and its position are all derived from it. One
 * lifetime owns the running animation, so a new change replaces the old one.
 */
#include "ui/buttons/toggle_button.h"

#include "engine/async/waits.h"
#include "ui/buttons/switch_parts.h"

namespace zedivi::ui {

void ToggleButtonScript::SetNewStatus(bool enable) {
  if (!IsActiveAndEnabled()) {
    currentState_ = enable;
  } else if (enable) {
    SetOnAnimation();
  } else {
    SetOffAnimation();
  }
}

Vec2 ToggleButtonScript::KnobPosition() const {
  // The offset from the track's centre: with a track of 80 and a knob of 36, the knob stands at 22
  // when on and at -22 when off.
  return {(mainSize - buttonSize) * (currentState_ ? 0.5f : -0.5f), buttonTransform->AnchoredPosition().y};
}

void ToggleButtonScript::WriteCaption(float alpha) {
  text->SetText(Localize(CaptionKey()));
  // The knob is on the right when on, so the caption keeps to the left, and the reverse when off.
  text->SetAlign(currentState_ ? TextAlign::Left : TextAlign::Right);
  text->SetColor((currentState_ ? onTextColor : offTextColor).WithAlpha(alpha));
}

Task<> ToggleButtonScript::ApplyAtEndOfFrame() {
  co_await EndOfFrame();
  // Stops an animation begun since the enabling, so that it cannot go on moving what is written at
  // once below.
  currentSequence_.Renew();
  if (currentState_) {
    SetOn();
  } else {
    SetOff();
  }
}

void ToggleButtonScript::SetOn() {
  currentState_ = true;
  buttonTransform->SetAnchoredPosition(KnobPosition());
  backgroundOn->SetAlpha(1);
  backgroundOff->SetAlpha(0);
  buttonImage->SetColor(onButtonColor);
  if (!onText.empty()) WriteCaption(1);
}

void ToggleButtonScript::SetOff() {
  currentState_ = false;
  buttonTransform->SetAnchoredPosition(KnobPosition());
  backgroundOn->SetAlpha(0);
  backgroundOff->SetAlpha(1);
  buttonImage->SetColor(offButtonColor);
  if (!offText.empty()) WriteCaption(1);
}

void ToggleButtonScript::SetOnAnimation() {
  currentState_ = true;
  Animate();
}

void ToggleButtonScript::SetOffAnimation() {
  currentState_ = false;
  Animate();
}

/// The change to the current state, over `animationDuration`; the caption fades out and in with its new text.
void ToggleButtonScript::Animate() {
  Lifetime& owner = currentSequence_;
  owner.Renew();
  TweenAlpha(owner, *backgroundOn, currentState_ ? 1 : 0, animationDuration);
  TweenAlpha(owner, *backgroundOff, currentState_ ? 0 : 1, animationDuration);
  TweenColor(owner, *buttonImage, KnobColor(), animationDuration);
  TweenAnchoredPosition(owner, *buttonTransform, KnobPosition(), animationDuration);

  const auto caption = TweenSequence(owner).Append(TweenAlpha(owner, *text, 0, animationDuration / 2));
  // Without a key for the new state, the old caption has faded out and nothing fades in.
  if (CaptionKey().empty()) return;
  // The text and its side change at half time, while the caption is transparent: with a duration
  // of 0.4 s it fades out for 0.2 s, is rewritten, then fades in for 0.2 s.
  caption.AppendCallback([this] {
    if (!CaptionKey().empty()) WriteCaption(0);
  });
  caption.Append(TweenAlpha(owner, *text, 1, animationDuration / 2));
}

ToggleButtonScript& BuildToggle(Node& parent, std::string name, std::string offKey, std::string onKey,
                                const Placement& placement) {
  const auto [node, lit] = SwitchTrack(parent, std::move(name), placement);
  auto& script = node.Add<ToggleButtonScript>();
  script.MainButton = node.Add<Button>();
  script.mainTransform = node;
  script.backgroundOn = lit;
  script.backgroundOff =
      Decoration(node, "Unlit", {kFullyRound, theme::kNight, theme::kButtonEdge}).GetNode().Add<CanvasGroup>();
  script.text = Label(node, "Caption", "", theme::kBadgeText, Stretch({16, 0, 16, 0}));
  script.buttonImage = Decoration(node, "Knob", KnobShape(kWhite), Centered(kSwitchKnobSize));
  script.buttonTransform = script.buttonImage->GetNode();
  script.onButtonColor = theme::kIvory;
  script.offButtonColor = theme::kMuted;
  script.onTextColor = theme::kOnGold;
  script.offTextColor = theme::kMist;
  script.onText = std::move(onKey);
  script.offText = std::move(offKey);
  script.animationDuration = theme::kPageTurn.duration;
  script.buttonSize = kSwitchKnobSize.x;
  // Taking a tiny space off each end leaves the knob that far from the track's edge in both
  // states. The width is read from the placement, which is why it must be fixed.
  script.mainSize = placement.size.x - 2 * theme::kSpaceTiny;
  return script;
}

}  // namespace zedivi::ui
