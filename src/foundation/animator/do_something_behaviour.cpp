/*
 * Runs one overridable action from whichever animator hooks have their flag set. Entering re-arms
 * the once-per-visit update, and the first update that acts on it spends it.
 */
#include "foundation/animator/do_something_behaviour.h"

#include <utility>

namespace zedivi::inline foundation {

void DoSomethingBehaviour::OnStateEnter(Animator& animator, const StateInfo& stateInfo, int layerIndex) {
  // Cleared here, since a visit that deactivation cuts short has no exit.
  updateOnceDone_ = false;
  if (inEnter) DoSomething(animator, stateInfo, layerIndex);
}

void DoSomethingBehaviour::OnStateUpdate(Animator& animator, const StateInfo& stateInfo, int layerIndex) {
  if (inUpdate) DoSomething(animator, stateInfo, layerIndex);
  // With both update flags set, the first update of a visit acts twice and later ones once. The
  // visit is marked before acting.
  if (inUpdateOnce && !std::exchange(updateOnceDone_, true)) DoSomething(animator, stateInfo, layerIndex);
}

void DoSomethingBehaviour::OnStateExit(Animator& animator, const StateInfo& stateInfo, int layerIndex) {
  if (inExit) DoSomething(animator, stateInfo, layerIndex);
}

void DoSomethingBehaviour::OnStateMove(Animator& animator, const StateInfo& stateInfo, int layerIndex) {
  if (inMove) DoSomething(animator, stateInfo, layerIndex);
}

}  // namespace zedivi::inline foundation
