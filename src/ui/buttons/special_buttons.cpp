/*
 * Places a marker along a scroll bar from an index, spreads a button's tint over several graphics,
 * and submits another button at once or after a wait. The marker's two node references must be set
 * before it receives an index, which the builder does before it hides the marker.
 */
#include "ui/buttons/special_buttons.h"

#include "engine/async/waits.h"
#include "ui/kit.h"

namespace zedivi::ui {

void BtnToGoScript::ReceiveIndexToGo(int index, int nbElem) {
  indexToGo_ = index;
  btnTransform->SetActive(index >= 0);
  if (index < 0) return;
  // Index 3 of 12 gives 0.25, so on a bar anchored from 0.1 to 0.9 the marker goes to 0.3. An
  // index past the end stops at the bar's end.
  const float share = nbElem > 0 ? static_cast<float>(std::min(index, nbElem)) / nbElem : 0;
  const Placement &bar = scrollBarTransform->GetPlacement(), &marker = btnTransform->GetPlacement();
  const float x = Lerp(bar.anchorMin.x, bar.anchorMax.x, share);
  btnTransform->SetAnchors({x, marker.anchorMin.y}, {x, marker.anchorMax.y});
}

BtnToGoScript& BuildBtnToGo(Node& bar, std::string name) {
  Node& parent = *bar.Parent();
  const Placement& along = bar.GetPlacement();
  const Vec2 above{0, bar.Offsets().max.y + theme::kSpaceTiny};
  auto& marker = IconButton(parent, std::move(name), icons::kPerson,
                            At({along.anchorMin.x, along.anchorMax.y}, above, {44, 44}, {0.5f, 0}));
  auto& script = marker.GetNode().Add<BtnToGoScript>();
  script.btnTransform = marker.GetNode();
  script.scrollBarTransform = bar;
  marker.Clicked().Connect(script, &BtnToGoScript::SendIndexToGo);
  marker.SetActive(false);
  return script;
}

void MultiGraphicButtonScript::DoStateTransition(ButtonState state, bool instant) {
  if (transition != ButtonTransition::ColorTint) return Button::DoStateTransition(state, instant);
  ColorTween(TintOf(state), instant);
}

void MultiGraphicButtonScript::ColorTween(Color targetColor, bool instant) {
  // Ends the fades still running, which would otherwise go on writing their colours over the new
  // ones.
  fades_.Renew();
  for (const auto& graphic : graphics) {
    if (!graphic) continue;
    const auto tint = [graphic, from = graphic->Tint(), targetColor](float done) {
      if (graphic) graphic->SetTint(Lerp(from, targetColor, done));
    };
    // Unscaled time keeps the fade going while the game's clock is slowed or stopped.
    const Tween fade = TweenValue(fades_, 0, 1, Colors().fade, tint).SetClock(Clock::Unscaled);
    if (instant) fade.Complete();
  }
}

void ProgrammaticallyClickOnButtonScript::ClickWithDelay(Button& button, Seconds delay) {
  delay > 0s ? StartRoutine(ClickAfter(button, delay)) : FakeClick(button);
}

Task<> ProgrammaticallyClickOnButtonScript::ClickAfter(Ref<Button> button, Seconds delay) {
  co_await Delay(delay);
  // Tested after the wait, since the button may be gone by then.
  if (button) FakeClick(*button);
}

}  // namespace zedivi::ui
