/*
 * Turns a state's moments into parameter changes, events and named messages. Trigger wiring passes
 * through a helper behaviour on the state, and messages go to the components of the animator's own
 * node.
 */
#include "foundation/animator/flow_behaviours.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace zedivi::inline foundation {

// Each call adds a new helper behaviour to the state, holding the trigger's name; the event
// supplies the animator to set it on.
void WireToTrigger(AnimatorEvent& event, Animator& animator, std::string_view state, std::string trigger) {
  event.Connect(animator.AddBehaviour<ChangeAnimatorParametersBehaviour>(state, std::move(trigger)),
                &ChangeAnimatorParametersBehaviour::SetTrigger);
}

void SetAnimatorParametersBehaviour::DoSomething(Animator& animator, const StateInfo&, int) {
  if (intType) animator.SetInt(animatorParameterKey, newIntValue);
  if (boolType) animator.SetBool(animatorParameterKey, newBoolValue);
  if (floatType) animator.SetFloat(animatorParameterKey, newFloatValue);
}

void EventFromStateBehaviourScript::OnCreated() {
  actionBehaviour->InvokedAction.AddListener(*this, &EventFromStateBehaviourScript::InvokeEvent);
}

void ComponentMessageBehaviour::DoSomething(Animator& animator, const StateInfo&, int) {
  const Node& node = animator.GetNode();
  bool received = false;
  // By index, since a receiver may add components.
  for (std::size_t i = 0; i < node.Components().size(); ++i) {
    auto* receiver = dynamic_cast<INamedMessageReceiver*>(node.Components()[i].get());
    // The loop goes on after a hit, so each component that knows the message gets it.
    if (receiver && receiver->ReceiveMessage(message, parameters)) received = true;
  }
  if (!received) LogError("The message {} has no receiver on {}", message, node.Path());
}

}  // namespace zedivi::inline foundation
