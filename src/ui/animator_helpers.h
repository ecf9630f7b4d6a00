#pragma once

#include "engine/anim/animator.h"

// Small components that let a view builder wire events to an animator or a state machine.

namespace zedivi::inline engine {
class Button;
}

namespace zedivi::ui {

/// Sets one parameter, and waits for the animator if that is not running yet.
class SetAnimatorParameter final : public Component {
 public:
  void SetValue(bool val);
  void SetValue(int val);
  void SetValue(float val);

  Ref<Animator> animator;
  std::string parameterName;

 private:
  void WhenRunning(Action set);
  Task<> WaitThen(Action set);
};

/// A trigger for an animator that is not running is dropped.
class SetAnimatorTriggerScript final : public Component {
 public:
  void SetTrigger(const std::string& TriggerName) const;

  Ref<engine::Animator> Animator;
};

/// Sets a bool of its own animator each time that its state is entered.
class ChangeBoolParamaterValueBehaviour final : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const StateInfo&, int) override { animator.SetBool(ParameterName, value); }
  bool WantsUpdates() const override { return false; }

  std::string ParameterName;
  bool value = false;
};

class ChangeBoolParameterScript final : public Component {
 public:
  void ApplyValue() const { Target->SetBool(ParameterName, ToSet); }

  Ref<Animator> Target;
  std::string ParameterName;
  bool ToSet = false;
};

/// A state machine that takes its events by name.
struct INamedEventMachine {
  virtual ~INamedEventMachine() = default;
  virtual void SendEvent(const std::string& eventName) = 0;
};

class FireStateMachineEvent final : public Component {
 public:
  void SendEvent() const { fsm->SendEvent(eventName); }

  Ref<INamedEventMachine> fsm;
  std::string eventName;
};

/// Fires "Normal", "Highlighted", "Pressed" or "Disabled" as the button changes state.
void AnimateButton(Button& button, Animator& animator);

}  // namespace zedivi::ui
