/*
 * Links an animator to configuration and stored preferences. The checks branch by invoking one of
 * two events with the animator; the other actions copy or delete a preference first and then set
 * an optional next trigger, so the change is made before the animator is told to move on.
 */
#include "foundation/animator/setting_behaviours.h"

#include "engine/io/preferences.h"

namespace zedivi::inline foundation {
namespace {

void GoOn(Animator& animator, const std::string& nextTrigger) {
  // An empty name sets no trigger.
  if (!nextTrigger.empty()) animator.SetTrigger(nextTrigger);
}

}  // namespace

void CheckConditionInConfigBehaviour::DoSomething(Animator& animator, const StateInfo&, int) {
  (config->GetBoolean(configKey) ? configTrue : configFalse).Invoke(animator);
}

void CheckValueStringExistInConfigBehaviour::DoSomething(Animator& animator, const StateInfo&, int) {
  // The raw text is tested first, and `GetString` runs only if that is not empty; either one being
  // empty counts as failure.
  const bool empty = config->GetStringRaw(keyToCheckInConfig).empty() || config->GetString(keyToCheckInConfig).empty();
  (empty ? triggerFailureEvent : triggerSucessEvent).Invoke(animator);
}

void CheckHasPlayerPrefsBehaviour::DoSomething(Animator& animator, const StateInfo&, int) {
  (Prefs().Has(playerPrefKey) ? configTrue : configFalse).Invoke(animator);
}

void DeletePlayerPrefsBehaviour::DoSomething(Animator& animator, const StateInfo&, int) {
  Prefs().Delete(playerPrefKey);
  Prefs().Save();
  GoOn(animator, nextTrigger);
}

void SetAnimatorFromPlayerPrefsBehaviour::DoSomething(Animator& animator, const StateInfo&, int) {
  if (intType) animator.SetInt(animatorParameterKey, Prefs().GetInt(playerPrefKey));
  if (floatType) animator.SetFloat(animatorParameterKey, Prefs().GetFloat(playerPrefKey));
  // Booleans are stored as integers: only 1 reads as true, so a stored 2 gives false.
  if (boolType) animator.SetBool(animatorParameterKey, Prefs().GetInt(playerPrefKey) == 1);
  GoOn(animator, nextTrigger);
}

void SetPlayerPrefsParameterValueBehaviour::DoSomething(Animator& animator, const StateInfo&, int) {
  if (intType) Prefs().SetInt(playerPrefKey, animator.GetInt(parameterName));
  if (floatType) Prefs().SetFloat(playerPrefKey, animator.GetFloat(parameterName));
  if (boolType) Prefs().SetInt(playerPrefKey, animator.GetBool(parameterName) ? 1 : 0);
  Prefs().Save();
  GoOn(animator, nextTrigger);
}

}  // namespace zedivi::inline foundation
