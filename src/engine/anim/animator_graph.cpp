#include "engine/anim/animator_graph.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/anim/state_behaviour.h"
#include "engine/core/global.h"
#include "engine/io/json.h"

namespace zedivi::inline engine {
namespace {

using Graph = AnimatorGraph;
constexpr size_t kFirst = 0;

template <class Enum>
Enum Named(const Json& name, std::initializer_list<std::string_view> names) {
  return static_cast<Enum>(std::ranges::find(names, name.AsText()) - names.begin());
}

Graph::State ParseState(const Json& json) {
  Graph::State state{json["path"].AsText(), json["clip"].AsInt(), json["speed"].AsDouble(),
                     json["speedParameter"].AsInt()};
  for (const Json& item : json["transitions"].Items()) {
    Graph::Transition transition{item["to"].AsInt(), item["at"].AsDouble()};
    for (const Json& test : item["if"].Items()) {
      transition.conditions.push_back(
          {test[kFirst].AsInt(), Named<Graph::Test>(test[1], {"==", "!=", "<", "<=", ">", ">="}), test[2].AsDouble()});
    }
    state.transitions.push_back(std::move(transition));
  }
  for (const Json& write : json["set"].Items()) {
    state.writesOnEntry.push_back({write[kFirst].AsInt(), write[1].AsDouble()});
  }
  for (const Json& trigger : json["ignore"].Items()) state.ignoredTriggers.push_back(trigger.AsInt());
  return state;
}

Graph Parse(const Json& json) {
  Graph graph;
  graph.name = json["name"].AsText();
  for (const Json& item : json["parameters"].Items()) {
    const std::string& name = item["name"].AsText();
    graph.parameters.push_back({name, NameHash(name),
                                Named<Graph::Kind>(item["kind"], {"trigger", "bool", "int", "float"}),
                                item["default"].AsDouble()});
  }
  for (const Json& clip : json["clips"].Items()) graph.clips.push_back(AnimationClip::Parse(clip));
  for (const Json& state : json["states"].Items()) graph.states.push_back(ParseState(state));
  for (const Json& layer : json["layers"].Items()) graph.layers.push_back(layer["default"].AsInt());
  return graph;
}

struct LoadedGraphs {
  std::unordered_map<const char*, std::shared_ptr<const Graph>> bySource;
};

}  // namespace

bool AnimatorGraph::Condition::HoldsFor(double value) const {
  switch (test) {
    case Test::Equal: return value == operand;
    case Test::NotEqual: return value != operand;
    case Test::Less: return value < operand;
    case Test::LessOrEqual: return value <= operand;
    case Test::Greater: return value > operand;
    case Test::GreaterOrEqual: return value >= operand;
  }
  return false;
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Load(const char* generated) {
  auto& graph = Global<LoadedGraphs>().bySource[generated];
  if (!graph) graph = std::make_shared<const Graph>(Parse(Json::Parse(generated)));
  return graph;
}

int AnimatorGraph::StateNamed(std::string_view wanted) const {
  if (const auto known = named_.find(wanted); known != named_.end()) return known->second;
  const State* best = nullptr;
  for (const State& state : states) {
    if (StateInfo{state.path}.IsName(wanted) && (!best || state.path.size() < best->path.size())) best = &state;
  }
  if (!best) throw std::invalid_argument(name + " has no state " + std::string(wanted));
  const int index = static_cast<int>(best - states.data());
  named_.emplace(wanted, index);
  return index;
}

const AnimationClip* AnimatorGraph::FindClip(std::string_view wanted) const {
  const auto found = std::ranges::find(clips, wanted, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace zedivi::inline engine
