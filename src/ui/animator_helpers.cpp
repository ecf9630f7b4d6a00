/*
 * Passes values and button states on to animators. A parameter set too early waits until the
 * animator runs, while a trigger that comes too early is lost. The value setters share one path,
 * and a button's state changes go straight to triggers.
 */
#include "ui/animator_helpers.h"

#include "engine/async/waits.h"
#include "engine/canvas/button.h"

namespace zedivi::ui {

void SetAnimatorParameter::SetValue(bool val) {
  WhenRunning([this, val] { animator->SetBool(parameterName, val); });
}

void SetAnimatorParameter::SetValue(int val) {
  WhenRunning([this, val] { animator->SetInt(parameterName, val); });
}

void SetAnimatorParameter::SetValue(float val) {
  WhenRunning([this, val] { animator->SetFloat(parameterName, val); });
}

void SetAnimatorParameter::WhenRunning(Action set) {
  animator->IsActiveAndEnabled() ? set() : StartRoutine(WaitThen(set));
}

// `set` holds its value by copy, since the setter has returned by the time the animator runs.
Task<> SetAnimatorParameter::WaitThen(Action set) {
  co_await WaitUntil([this] { return animator->IsActiveAndEnabled(); });
  set();
}

void SetAnimatorTriggerScript::SetTrigger(const std::string& TriggerName) const {
  if (Animator->IsActiveAndEnabled()) Animator->SetTrigger(TriggerName);
}

void AnimateButton(Button& button, Animator& animator) {
  // Keeps the button's feedback moving while the game's time scale is zero.
  animator.clock = Clock::Unscaled;
  button.onStateChanged.Connect(animator, [&animator](ButtonState state) {
    // A quick tap goes through several states in one frame, and only the last may stay set.
    static constexpr const char* kTriggers[] = {"Normal", "Highlighted", "Pressed", "Disabled"};
    for (const char* trigger : kTriggers) animator.ResetTrigger(trigger);
    // The state's number is the index, so the table must keep the order of `ButtonState`.
    animator.SetTrigger(kTriggers[static_cast<int>(state)]);
  });
}

}  // namespace zedivi::ui
