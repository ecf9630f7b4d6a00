#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/state_behaviour.h"
#include "engine/scene/component.h"

namespace zedivi::inline engine {

struct AnimationClip;

/// An animator's parameter, by its name or by the `NameHash` of its name.
struct ParameterId {
  constexpr ParameterId(int32_t hash) : hash(hash) {}
  template <class Text>
    requires std::is_convertible_v<const Text&, std::string_view>
  constexpr ParameterId(const Text& text) : hash(NameHash(text)), name(text) {}

  int32_t hash;
  std::string_view name;
};

/// Plays a controller's graph on the nodes under its own: docs/animators.md says what happens when.
/// Views make one with `AddAnimator`.
class Animator final : public Component {
 public:
  /// Takes the `kGraph` of a generated controller.
  explicit Animator(const char* graph);
  ~Animator() override;

  // Setters only store. A parameter that does not exist, or is of another kind, is a warning and reads as zero.
  /// Lost on a node that is not active.
  void SetTrigger(ParameterId id);
  void ResetTrigger(ParameterId id);
  void SetBool(ParameterId id, bool value);
  void SetInt(ParameterId id, int value);
  void SetFloat(ParameterId id, float value);
  /// Also reads a trigger.
  bool GetBool(ParameterId id) const;
  int GetInt(ParameterId id) const;
  float GetFloat(ParameterId id) const;

  /// Moves that state's layer there at its next run, as a transition would: the state that it leaves is exited first.
  /// For a state that the graph marks `played`, which no parameter leads to. Lost on a node that is not active.
  void Play(std::string_view state);

  StateInfo CurrentState(int layer = 0) const;
  /// Whether that state is its layer's current one.
  bool IsIn(std::string_view state) const;

  // States are named as for `StateInfo::IsName`, and an unknown one throws. Behaviours and callbacks of a state run in
  // the order of their addition.
  template <class T, class... Args>
  T& AddBehaviour(std::string_view state, Args&&... args) {
    const int index = StateIndex(state);
    T* behaviour = new T(std::forward<Args>(args)...);
    Adopt(index, behaviour);
    return *behaviour;
  }
  void OnEnter(std::string_view state, Lifetime& owner, Action callback);
  void OnExit(std::string_view state, Lifetime& owner, Action callback);
  /// Takes over a new behaviour, for the state at that place in the graph.
  void Adopt(int state, StateBehaviour* behaviour);

  /// The first behaviour of that type, or null.
  template <class T>
  T* GetBehaviour() const {
    return static_cast<T*>(FindBehaviour([](StateBehaviour& any) -> void* { return dynamic_cast<T*>(&any); }));
  }

  /// Raised as a clip passes an event of that name. Throws when no clip has one.
  Event<>& ClipEvent(std::string_view name);
  /// Plays another clip wherever the graph has the named one (null: its own again). False if that changes nothing.
  bool OverrideClip(std::string_view name, std::shared_ptr<const AnimationClip> clip);

  /// The node, the controller, each layer's state and the parameters that differ from their defaults, on one line.
  std::string Describe() const;

  /// Multiplies the speed of every state.
  float speed = 1;
  Clock clock = Clock::Game;

 private:
  friend class AnimatorSystem;
  class Machine;

  void OnEnabled() override;
  void OnDisabled() override;
  int StateIndex(std::string_view state) const;
  void* FindBehaviour(void* (*cast)(StateBehaviour&)) const;

  std::unique_ptr<Machine> machine_;
};

/// One line for each active animator: where a flow that hangs is waiting.
std::string DescribeAnimators();

}  // namespace zedivi::inline engine
