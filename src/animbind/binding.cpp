#include "animbind/binding.h"

namespace zedivi::animbind {

DispatchBehaviour::DispatchBehaviour(int state, DispatchFlags flags, Finder find)
    : DispatchFlags(flags), state_(state), find_(find) {}

DispatchBehaviour::~DispatchBehaviour() = default;

AnimatorDispatcher* DispatchBehaviour::GetDispatcher(Animator& animator) {
  if (!dispatcher_) dispatcher_ = find_(animator.GetNode());
  return dispatcher_.Get();
}

void DispatchBehaviour::OnStateEnter(Animator& animator, const StateInfo&, int) {
  Pass(enter, animator, StateMoment::Enter);
}

void DispatchBehaviour::OnStateUpdate(Animator& animator, const StateInfo&, int) {
  Pass(update, animator, StateMoment::Update);
}

void DispatchBehaviour::OnStateExit(Animator& animator, const StateInfo&, int) {
  Pass(exit, animator, StateMoment::Exit);
}

void DispatchBehaviour::OnStateMove(Animator& animator, const StateInfo&, int) {
  Pass(move, animator, StateMoment::Move);
}

void DispatchBehaviour::OnStateIK(Animator& animator, const StateInfo&, int) { Pass(ik, animator, StateMoment::IK); }

bool DispatchBehaviour::WantsUpdates() const { return update || move || ik; }

void DispatchBehaviour::Pass(bool wanted, Animator& animator, StateMoment moment) {
  if (AnimatorDispatcher* dispatcher = wanted ? GetDispatcher(animator) : nullptr) dispatcher->Dispatch(state_, moment);
}

}  // namespace zedivi::animbind
