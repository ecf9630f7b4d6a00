#pragma once

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/rx/subject.h"
#include "foundation/result/optional.h"

namespace zedivi::inline foundation {

/// A state that events move, observable from its current value on. `State` is declared with `BOOST_DEFINE_ENUM_CLASS`
/// (or described); describing `Trigger` too gives its names to the log.
template <class State, class Trigger>
class GenericStateMachine : public virtual IObservable<State> {
 public:
  State CurrentState() const { return machineState_.Value(); }

  /// Where that event leads from the current state.
  Optional<State> FindTransition(Trigger machineEvent) {
    const auto& transitions = TransitionsOf(CurrentState());
    const auto found = transitions.find(machineEvent);
    return found == transitions.end() ? Optional<State>() : Optionals::Of(found->second);
  }

  /// Gives the state before the event, and the new one when the event leads anywhere.
  std::pair<State, Optional<State>> HandleTransitionEvent(Trigger transitionEvent) {
    const State before = CurrentState();
    const Optional<State> after = FindTransition(transitionEvent);
    if (after.HasValue) machineState_.SetValue(after.Value);
    return {before, after};
  }

  rx_detail::Source Untyped() const override { return machineState_.Untyped(); }

 protected:
  explicit GenericStateMachine(State initState) : machineState_(initState) {}

  /// Adds the transitions. It is called before the first of them is looked for, since a constructor cannot call it.
  virtual void InitDictionaryTransition() = 0;

  /// Starts again from that state, with the transitions made afresh.
  void InitMachine(State initState) {
    transitionDictionary_.clear();
    machineState_.SetValue(initState);
  }

  void AddInstantTransition(State startState, Trigger transitionEvent, State endState) {
    if (!TransitionsOf(startState).insert_or_assign(transitionEvent, endState).second) {
      LogError("GenericStateMachine - {} already possess transition for event {}", NameOf(startState),
               NameOf(transitionEvent));
    }
  }

  /// A transition that stays in a state of its own, such as an animation, until a second event ends it.
  void AddLongTransition(State startState, Trigger beginTransitionEvent, State transitionState,
                         Trigger endTransitionEvent, State endState) {
    AddInstantTransition(startState, beginTransitionEvent, transitionState);
    AddInstantTransition(transitionState, endTransitionEvent, endState);
  }

 private:
  static std::string NameOf(auto value) { return Optionals::Of(value).ToString(); }

  std::map<Trigger, State>& TransitionsOf(State state) {
    if (transitionDictionary_.empty()) {
      boost::mp11::mp_for_each<boost::describe::describe_enumerators<State>>(
          [&](auto each) { transitionDictionary_[each.value]; });
      InitDictionaryTransition();
    }
    const auto found = transitionDictionary_.find(state);
    if (found == transitionDictionary_.end()) {
      throw std::logic_error(fmt::format("GenericStateMachine - Unknown state {} in state machine", NameOf(state)));
    }
    return found->second;
  }

  Property<State> machineState_;
  std::map<State, std::map<Trigger, State>> transitionDictionary_;
};

}  // namespace zedivi::inline foundation
