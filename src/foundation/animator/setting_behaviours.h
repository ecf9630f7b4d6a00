/*
 * Lets animator states test, write and reset configuration values and stored preferences. Whoever
 * builds the state fills in the public fields, and the work sits in a private override:
 * OnStateEnter where a single flag is written, DoSomething in the others. The four behaviours that
 * touch the configuration share one store through a pointer, so what one writes the others read.
 * The four that touch preferences name their entry by playerPrefKey instead.
 */
#pragma once

#include <string>

#include "foundation/animator/do_something_behaviour.h"
#include "foundation/config/config_asset.h"

// State behaviours that test and write configuration values and preferences. An empty `nextTrigger` sets none.

namespace zedivi::inline foundation {

class CheckConditionInConfigBehaviour final : public DoSomethingBehaviour {
 public:
  std::string configKey;
  // The initializer runs when the behaviour is built, and MainConfig loads the shipped file if no
  // store is in use yet. A call to UseMainConfig must therefore come before the first behaviour is
  // made. The pointer does not own the store.
  AbstractConfigAsset* config = &MainConfig();
  AnimatorEvent configTrue;
  AnimatorEvent configFalse;

 private:
  void DoSomething(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
};

/// Succeeds when the key's text is not empty.
class CheckValueStringExistInConfigBehaviour final : public DoSomethingBehaviour {
 public:
  AbstractConfigAsset* config = &MainConfig();
  std::string keyToCheckInConfig;
  AnimatorEvent triggerSucessEvent;
  AnimatorEvent triggerFailureEvent;

 private:
  void DoSomething(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
};

class SetBoolConfigParameterBehaviour final : public StateBehaviour {
 public:
  std::string configKey;
  bool val = false;
  AbstractConfigAsset* config = &MainConfig();

  // Writes on entering the state and fires no trigger, so a transition out of it needs some other
  // cause.
  void OnStateEnter(Animator&, const StateInfo&, int) override { config->SetBool(configKey, val); }
};

class ResetConfigBehaviour final : public DoSomethingBehaviour {
 public:
  AbstractConfigAsset* config = &MainConfig();

 private:
  // Resets the whole store, not one key, so every other user of that store sees its authored
  // values return.
  void DoSomething(Animator&, const StateInfo&, int) override { config->ResetAll(); }
};

class CheckHasPlayerPrefsBehaviour final : public DoSomethingBehaviour {
 public:
  std::string playerPrefKey;
  AnimatorEvent configTrue;
  AnimatorEvent configFalse;

 private:
  void DoSomething(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
};

class DeletePlayerPrefsBehaviour final : public DoSomethingBehaviour {
 public:
  std::string playerPrefKey;
  std::string nextTrigger;

 private:
  void DoSomething(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
};

/// Copies a preference into a parameter. Only a stored 1 reads as true.
class SetAnimatorFromPlayerPrefsBehaviour final : public DoSomethingBehaviour {
 public:
  std::string playerPrefKey;
  std::string animatorParameterKey;
  bool intType = false;
  bool floatType = false;
  bool boolType = false;
  std::string nextTrigger;

 private:
  void DoSomething(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
};

/// Copies a parameter into a preference, and saves it.
class SetPlayerPrefsParameterValueBehaviour final : public DoSomethingBehaviour {
 public:
  std::string playerPrefKey;
  std::string parameterName;
  std::string nextTrigger;
  bool intType = false;
  bool floatType = false;
  bool boolType = false;

 private:
  void DoSomething(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
};

}  // namespace zedivi::inline foundation
