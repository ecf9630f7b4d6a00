#pragma once

#include <array>
#include <string_view>
#include <variant>

#include "engine/anim/animator.h"
#include "engine/scene/node.h"

// What the bindings generated from assets/animators/ are made of.

namespace zedivi::animbind {

enum class StateMoment { Enter, Update, Exit, Move, IK };

// Mark the receiver operations that a tool may offer to invoke by hand, by the kind of argument that they take: none,
// a bool, an int or a float. Each receiver lists them, with their marker, in its `ClickableOperations()`.
struct NVClickableAttribute {};
struct NVClickableBoolAttribute {};
struct NVClickableIntAttribute {};
struct NVClickableFloatAttribute {};

template <class Receiver>
struct ClickableOperation {
  std::string_view name;
  std::variant<NVClickableAttribute, NVClickableBoolAttribute, NVClickableIntAttribute, NVClickableFloatAttribute>
      marker;
  std::variant<void (Receiver::*)(), void (Receiver::*)(bool), void (Receiver::*)(int), void (Receiver::*)(float)> call;
};

/// Gives each parameter of a controller its named operations. Without an animator they throw.
class BaseReceiverScript : public Component {
 public:
  Ref<Animator> animator;

 protected:
  Animator& Target() const { return *animator; }
  static int WrappingSum(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
};

/// Turns the moments of a controller's states into events.
class AnimatorDispatcher : public Component {
 public:
  /// Raises the event of that moment, if the controller has one.
  virtual void Dispatch(int state, StateMoment moment) = 0;
};

/// Which moments of a state are passed on.
struct DispatchFlags {
  bool enter = true;
  bool update = false;
  bool exit = true;
  bool move = false;
  bool ik = false;
};

/// Passes the moments of one state to the dispatcher on the animator's node.
class DispatchBehaviour : public StateBehaviour, public DispatchFlags {
 public:
  using Finder = AnimatorDispatcher* (*)(Node&);

  DispatchBehaviour(int state, DispatchFlags flags, Finder find);
  ~DispatchBehaviour() override;

  /// Null when the node has none.
  AnimatorDispatcher* GetDispatcher(Animator& animator);

  void OnStateEnter(Animator& animator, const StateInfo&, int) override;
  void OnStateUpdate(Animator& animator, const StateInfo&, int) override;
  void OnStateExit(Animator& animator, const StateInfo&, int) override;
  void OnStateMove(Animator& animator, const StateInfo&, int) override;
  void OnStateIK(Animator& animator, const StateInfo&, int) override;
  bool WantsUpdates() const override;

 private:
  void Pass(bool wanted, Animator& animator, StateMoment moment);

  int state_;
  Finder find_;
  Ref<AnimatorDispatcher> dispatcher_;
};

template <class Dispatcher>
AnimatorDispatcher* FindDispatcher(Node& node) {
  return node.Get<Dispatcher>();
}

/// The behaviour of one state of one controller; the controller's type has an alias for each, `BaseLayerIdleSB`.
/// `AddAnimator` gives one to each state that raises an event of the dispatcher, and to no other.
template <class Dispatcher, int State, DispatchFlags Flags = DispatchFlags{}>
struct StateDispatch final : DispatchBehaviour {
  static constexpr int kState = State;
  StateDispatch() : DispatchBehaviour(State, Flags, &FindDispatcher<Dispatcher>) {}
};

template <class... Behaviours>
struct BehaviourList {
  static void AddTo(Animator& animator) { (animator.Adopt(Behaviours::kState, new Behaviours), ...); }
};

template <class Controller>
struct AnimatorBinding {
  Ref<typename Controller::Receiver> receiver;
  Ref<typename Controller::Dispatcher> events;
};

/// Gives a node an animator that plays the controller, with its receiver and its dispatcher.
template <class Controller>
AnimatorBinding<Controller> AddAnimator(Node& node) {
  auto& animator = node.Add<Animator>(Controller::kGraph);
  Controller::Behaviours::AddTo(animator);
  auto& receiver = node.Add<typename Controller::Receiver>();
  receiver.animator = animator;
  return {receiver, node.Add<typename Controller::Dispatcher>()};
}

}  // namespace zedivi::animbind
