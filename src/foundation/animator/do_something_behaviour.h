#pragma once

#include "engine/anim/animator.h"

namespace zedivi::inline foundation {

/// Carries the animator, so that a listener can set its next trigger.
using AnimatorEvent = Event<Animator&>;
using AnimatorBoolEvent = AnimatorEvent;
using AnimatorFloatEvent = AnimatorEvent;
using AnimatorIntEvent = AnimatorEvent;

/// A state behaviour with one action, run at the moments that are ticked. With none ticked it never acts.
class DoSomethingBehaviour : public StateBehaviour {
 public:
  bool inEnter = false;
  bool inUpdate = false;
  /// On the first update of each visit, on top of `inUpdate`.
  bool inUpdateOnce = false;
  bool inExit = false;
  bool inMove = false;

  void OnStateEnter(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
  void OnStateUpdate(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
  void OnStateMove(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
  /// A state whose behaviour acts only on entering or leaving leaves its animator still while it waits.
  bool WantsUpdates() const override { return inUpdate || inMove || (inUpdateOnce && !updateOnceDone_); }

 protected:
  virtual void DoSomething(Animator& animator, const StateInfo& stateInfo, int layerIndex) = 0;

 private:
  bool updateOnceDone_ = false;
};

/// Adds a behaviour that acts when the state is entered.
template <class T>
T& AddOnEnter(Animator& animator, std::string_view state) {
  T& behaviour = animator.AddBehaviour<T>(state);
  behaviour.inEnter = true;
  return behaviour;
}

}  // namespace zedivi::inline foundation
