#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/clip.h"

namespace zedivi::inline engine {

/// What an animator plays, shared by all the animators of one controller. Sub-machines and any-state transitions are
/// already flattened into the states; everything refers to everything else by index.
struct AnimatorGraph {
  enum class Kind { Trigger, Bool, Int, Float };
  enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

  struct Parameter {
    std::string name;
    int32_t hash;
    Kind kind;
    double initial;
  };

  struct Condition {
    int parameter;
    Test test;
    double operand;

    bool HoldsFor(double value) const;
  };

  struct Transition {
    int target;
    /// The fraction of the clip that must have played.
    double exitTime;
    /// Of the graph's `conditionPool`.
    std::span<const Condition> conditions;
  };

  struct Write {
    int parameter;
    double value;
  };

  struct State {
    /// Layer, sub-machines and name, joined by points.
    std::string path;
    int clip;
    double speed;
    /// -1 when `speed` holds.
    int speedParameter;
    /// Of the graph's `transitionPool`.
    std::span<const Transition> transitions;
    std::vector<Write> writesOnEntry;
    std::vector<int> ignoredTriggers;
  };

  AnimatorGraph() = default;
  // The states and transitions view the pools: a graph moves, and is never copied.
  AnimatorGraph(AnimatorGraph&&) = default;
  AnimatorGraph& operator=(AnimatorGraph&&) = default;

  /// The graph of a generated controller, read on its first use.
  static std::shared_ptr<const AnimatorGraph> Load(const char* generated);

  /// The state whose path is `name` or ends with it; the shallowest if there are several. Throws when there is none.
  int StateNamed(std::string_view name) const;
  /// Null when there is none.
  const AnimationClip* FindClip(std::string_view name) const;

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<State> states;
  /// The default state of each layer.
  std::vector<int> layers;
  std::vector<Transition> transitionPool;
  std::vector<Condition> conditionPool;

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  /// The names asked for so far: each animator of a controller asks for the same few, with every scene.
  mutable std::unordered_map<std::string, int, TextHash, std::equal_to<>> named_;
};

}  // namespace zedivi::inline engine
