#pragma once

#include <any>
#include <string>

#include "foundation/animator/do_something_behaviour.h"

// State behaviours that set an animator's parameters, or tell the scene that a state was reached.

namespace zedivi::inline foundation {

/// Does nothing of itself: its operations are what another behaviour's events are wired to.
class ChangeAnimatorParametersBehaviour final : public StateBehaviour {
 public:
  explicit ChangeAnimatorParametersBehaviour(std::string parameterName = {})
      : parameterName(std::move(parameterName)) {}

  std::string parameterName;

  void SetParameterBool(Animator& animator, bool newValue) { animator.SetBool(parameterName, newValue); }
  void SetParameterFloat(Animator& animator, float newValue) { animator.SetFloat(parameterName, newValue); }
  void SetParameterInt(Animator& animator, int newValue) { animator.SetInt(parameterName, newValue); }
  void SetTrigger(Animator& animator) { animator.SetTrigger(parameterName); }
  void ResetTrigger(Animator& animator) { animator.ResetTrigger(parameterName); }
};

/// Makes an event of one of that state's behaviours set a trigger.
void WireToTrigger(AnimatorEvent& event, Animator& animator, std::string_view state, std::string trigger);

class SetAnimatorParametersBehaviour final : public DoSomethingBehaviour {
 public:
  std::string animatorParameterKey;
  bool intType = false;
  bool floatType = false;
  bool boolType = false;
  bool newBoolValue = false;
  int newIntValue = 0;
  float newFloatValue = 0;

 private:
  void DoSomething(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
};

class SendEventBehaviour final : public DoSomethingBehaviour {
 public:
  Event<> ToCall;

 private:
  void DoSomething(Animator&, const StateInfo&, int) override { ToCall.Invoke(); }
};

class ComponentActionBehaviour final : public DoSomethingBehaviour {
 public:
  Event<> InvokedAction;

 private:
  void DoSomething(Animator&, const StateInfo&, int) override { InvokedAction.Invoke(); }
};

/// Lets scene objects react to a state whose behaviour does not know them.
class EventFromStateBehaviourScript final : public Component {
 public:
  Ref<ComponentActionBehaviour> actionBehaviour;
  Event<> stateEvent;

  void InvokeEvent() { stateEvent.Invoke(); }

 private:
  void OnCreated() override;
};

/// A component whose operations a `ComponentMessageBehaviour` can call by name.
struct INamedMessageReceiver {
  virtual ~INamedMessageReceiver() = default;
  /// False when it has no operation of that name. `parameters` may be empty.
  virtual bool ReceiveMessage(std::string_view message, const std::any& parameters) = 0;
};

/// Calls an operation by name on the components of the animator's node; it is an error if none has it.
class ComponentMessageBehaviour final : public DoSomethingBehaviour {
 public:
  std::string message;
  std::any parameters;

 private:
  void DoSomething(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
};

/// Only marks the state that shows the skin.
class ShowSkinBehaviour final : public StateBehaviour {};

}  // namespace zedivi::inline foundation
