/*
 * Turns a count of running animations and a force flag into one switch over a list of components.
 */
#include "ui/widgets/input_disabler.h"

namespace zedivi::ui {

void InputDisablerScript::SetForceEnabled(bool forced) {
  forceEnabled_ = forced;
  // The count is still recorded while forced, so letting go applies its latest value.
  forced ? Switch(true) : SetCurrentCriticalAnimationCount(currentCriticalAnimationCount_);
}

void InputDisablerScript::SetCurrentCriticalAnimationCount(int value) {
  currentCriticalAnimationCount_ = value;
  // Comparing with the present state keeps a step from 1 to 2 from raising inputDisabled again.
  const bool on = std::ranges::any_of(behaviours, [](const auto& behaviour) { return behaviour->IsEnabled(); });
  if (!forceEnabled_ && on != (value == 0)) Switch(value == 0);
}

void InputDisablerScript::Switch(bool on) {
  for (const auto& behaviour : behaviours) behaviour->SetEnabled(on);
  (on ? inputEnabled : inputDisabled).Invoke();
}

}  // namespace zedivi::ui
