/*
 * Turns an engine button's clicks into a task or a stream, and adds the sound and the visual
 * feedback. The plain path passes a click on at once, whereas the scaling kind holds it back until
 * its squeeze is over. The pointer kinds keep the plain click path and animate separately, on
 * pointer down and up. Each new animation there first renews a shared token, which cancels the one
 * before.
 */
#include "ui/buttons/base_buttons.h"

#include "engine/canvas/graphic.h"
#include "engine/scene/node.h"
#include "foundation/sound/sound_manager_script.h"

namespace zedivi::ui {

void BaseButtonSound::SetSoundManager(SoundManagerScript* soundManager) {
  soundManagerScript_ = soundManager;
  soundActivated_ = soundManager != nullptr;
}

void BaseButtonSound::PlaySound() const {
  if (soundActivated_ && soundManagerScript_) soundManagerScript_->PlaySound(ESounds::FX_CLICK);
}

Task<> BaseButton::OnClickAsync(CancellationToken cancellationToken) {
  // The qualified call bypasses virtual dispatch, so the wait uses the undelayed stream even where
  // a subclass overrides it.
  co_await BaseButton::OnClickAsObservable().FirstAsync(cancellationToken);
}

Observable<Unit> BaseButton::OnClickAsObservable() {
  // The sound hangs on the subscription: a click that nobody observes or awaits is silent.
  return button->onClick.Observe().Do([this] { PlaySound(); });
}

void BaseButton::SetActive(bool active) { GetNode().SetActive(active); }

Tween BaseButtonScale::ClickAnimationAndSound() {
  PlaySound();
  // The old squeeze must finish first, or the new one would start from a half-squeezed scale and
  // take that for its rest.
  CancelToken();
  return punch_ = PunchScale(feedback_, *root, punchScale, punchDuration);
}

void BaseButtonScale::OnDestroyed() {
  // Completing comes before ending the lifetime, so that `root` is left at its resting scale.
  CancelToken();
  feedback_.End();
}

Task<> BaseButtonScale::OnClickAsync(CancellationToken cancellationToken) {
  co_await button->onClick.NextAsync(cancellationToken);
  co_await ClickAnimationAndSound().Wait(cancellationToken, OnCancel::JumpToEnd);
}

Observable<Unit> BaseButtonScale::OnClickAsObservable() {
  // `Do` stands before `Delay`: by default the squeeze starts with the click and the subscriber
  // hears of it 0.3 seconds later. The delay is read when the stream is made, so set
  // `punchDuration` before that.
  return button->onClick.Observe().Do([this] { ClickAnimationAndSound(); }).Delay(punchDuration);
}

void PointerButton::MyInitialize() {
  BaseButton::MyInitialize();
  eventTrigger->onDown.Connect(*this, [this] { OnPointerDown(); });
  eventTrigger->onUp.Connect(*this, [this] { OnPointerUp(); });
}

void PointerButton::OnDestroyed() {
  animationToken_.Cancel();
  feedback_.End();
}

void BaseButtonColor::Tint(Color color) {
  if (!button->IsInteractable()) return;
  // One token covers all the graphics. In a quick tap the release makes the press's tint jump to
  // `colorSelected`, and the fade to `colorIdle` starts from there.
  const auto token = CancelAnimationToken();
  for (const auto& graphic : graphs) {
    TweenColor(feedback_, *graphic, color, duration).CancelWith(token, OnCancel::JumpToEnd);
  }
}

void BaseButtonBackground::MyInitialize() {
  PointerButton::MyInitialize();
  Rest();
}

void BaseButtonBackground::Rest() {
  background->SetAnchors({0.5f, 0}, {0.5f, 1});
  canvasGroup->SetAlpha(0);
}

void BaseButtonBackground::OnPointerDown() {
  if (!button->IsInteractable()) return;
  const auto token = CancelAnimationToken();
  // Must follow the renewal: that makes a running animation jump to its end, which would otherwise
  // overwrite the resting pose.
  Rest();
  Animate(true, token);
}

void BaseButtonBackground::OnPointerUp() {
  if (!button->IsInteractable()) return;
  Animate(false, CancelAnimationToken());
}

void BaseButtonBackground::Animate(bool pressed, CancellationToken token) {
  // The anchors run from 0.5 and 0.5, no width between them, to 0 and 1, the parent's full width.
  std::vector tweens{TweenAnchorsX(feedback_, *background, pressed ? 0 : 0.5f, pressed ? 1 : 0.5f, duration),
                     TweenAlpha(feedback_, *canvasGroup, pressed ? 1 : 0, duration)};
  for (const auto& graphic : icon)
    tweens.push_back(TweenColor(feedback_, *graphic, pressed ? colorGray : colorWhite, duration));
  for (const auto& tween : tweens) tween.CancelWith(token, OnCancel::JumpToEnd);
}

void BaseButtonCanvas::MyInitialize() {
  PointerButton::MyInitialize();
  canvasGroup->SetAlpha(0);
}

void BaseButtonCanvas::Fade(float alpha) {
  // No jump to the end is requested here, unlike for the tint and the highlight.
  TweenAlpha(feedback_, *canvasGroup, alpha, AnimationDuration).CancelWith(CancelAnimationToken());
}

template <class Kind>
Kind& AddPointerButton(Node& node) {
  auto& kind = node.Add<Kind>();
  kind.button = node.Add<Button>();
  kind.eventTrigger = node.Add<PointerEvents>();
  return kind;
}

// The template's body is visible only here, so a further kind needs its own line or its callers
// will not link.
template BaseButtonColor& AddPointerButton(Node&);
template BaseButtonBackground& AddPointerButton(Node&);
template BaseButtonCanvas& AddPointerButton(Node&);

}  // namespace zedivi::ui
