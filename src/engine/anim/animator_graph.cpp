/*
 * Builds an animation graph from generated JSON text, keeps it for later callers, and answers
 * lookups by name. `Load` hands the text to `Parse`, which fills the parameters and clips,
 * reserves the two pools, and only then lets `ParseState` append to them. States and transitions
 * hold views into those pools, so the pools must not reallocate once the first state is being
 * read.
 */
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

// A name's position becomes the enum's value, so each list must follow the enum's own order: "<"
// stands at index 2, which is `Test::Less`.
template <class Enum>
Enum Named(const Json& name, std::initializer_list<std::string_view> names) {
  return static_cast<Enum>(std::ranges::find(names, name.AsText()) - names.begin());
}

/// The items that fill one of the graph's lists, with the list made their size at once: a graph is kept for the
/// program's life, with no room left over.
template <class T>
const std::vector<Json>& ItemsOf(const Json& json, std::vector<T>& list) {
  list.reserve(json.Items().size());
  return json.Items();
}

// Needs both pools reserved in full beforehand, as the views it makes point straight into their
// buffers.
Graph::State ParseState(const Json& json, Graph& graph) {
  Graph::State state{json["path"].AsText(), json["clip"].AsInt(), json["speed"].AsDouble(),
                     json["speedParameter"].AsInt()};
  // The end of the pool is where this state's first transition will land. With 3 transitions
  // already there and 2 to come, the view covers indices 3 and 4.
  const Graph::Transition* transitions = graph.transitionPool.data() + graph.transitionPool.size();
  for (const Json& item : json["transitions"].Items()) {
    const Graph::Condition* conditions = graph.conditionPool.data() + graph.conditionPool.size();
    for (const Json& test : item["if"].Items()) {
      graph.conditionPool.push_back(
          {test[kFirst].AsInt(), Named<Graph::Test>(test[1], {"==", "!=", "<", "<=", ">", ">="}), test[2].AsDouble()});
    }
    graph.transitionPool.push_back(
        {item["to"].AsInt(), item["at"].AsDouble(), {conditions, item["if"].Items().size()}});
  }
  state.transitions = {transitions, json["transitions"].Items().size()};
  for (const Json& write : ItemsOf(json["set"], state.writesOnEntry)) {
    state.writesOnEntry.push_back({write[kFirst].AsInt(), write[1].AsDouble()});
  }
  for (const Json& trigger : ItemsOf(json["ignore"], state.ignoredTriggers))
    state.ignoredTriggers.push_back(trigger.AsInt());
  return state;
}

Graph Parse(const Json& json) {
  Graph graph;
  graph.name = json["name"].AsText();
  for (const Json& item : ItemsOf(json["parameters"], graph.parameters)) {
    const std::string& name = item["name"].AsText();
    graph.parameters.push_back({name, NameHash(name),
                                Named<Graph::Kind>(item["kind"], {"trigger", "bool", "int", "float"}),
                                item["default"].AsDouble()});
  }
  for (const Json& clip : ItemsOf(json["clips"], graph.clips)) graph.clips.push_back(AnimationClip::Parse(clip));
  // The states' transitions and their conditions are cut from one block each, made whole at once so that nothing
  // moves under the states' views of them.
  size_t transitions = 0, conditions = 0;
  for (const Json& state : json["states"].Items()) {
    for (const Json& transition : state["transitions"].Items()) {
      ++transitions;
      conditions += transition["if"].Items().size();
    }
  }
  graph.transitionPool.reserve(transitions);
  graph.conditionPool.reserve(conditions);
  for (const Json& state : ItemsOf(json["states"], graph.states)) graph.states.push_back(ParseState(state, graph));
  for (const Json& layer : ItemsOf(json["layers"], graph.layers)) graph.layers.push_back(layer["default"].AsInt());
  // Built in place or moved out, the vectors keep their buffers, so the views into the pools
  // survive the return.
  return graph;
}

struct LoadedGraphs {
  std::unordered_map<const char*, std::shared_ptr<const Graph>> bySource;
};

}  // namespace

// The value is the left side: `Less` with operand 3 holds for 2.5 and not for 3. Equality is
// exact, with no tolerance.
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

// The key is the text's address and not its content, so callers share a graph only by passing the
// same pointer.
std::shared_ptr<const AnimatorGraph> AnimatorGraph::Load(const char* generated) {
  auto& graph = Global<LoadedGraphs>().bySource[generated];
  // A text that fails to parse throws here and leaves its entry null, so a later call tries again.
  if (!graph) graph = std::make_shared<const Graph>(Parse(Json::Parse(generated)));
  return graph;
}

int AnimatorGraph::StateNamed(std::string_view wanted) const {
  if (const auto known = named_.find(wanted); known != named_.end()) return known->second;
  const State* best = nullptr;
  for (const State& state : states) {
    // Depth is judged by the path's length in characters, and the earlier state wins a tie:
    // "Base.Idle" beats "Base.Menu.Idle".
    if (StateInfo{state.path}.IsName(wanted) && (!best || state.path.size() < best->path.size())) best = &state;
  }
  if (!best) throw std::invalid_argument(name + " has no state " + std::string(wanted));
  const int index = static_cast<int>(best - states.data());
  // Reached only by names that were found, so an unknown name is searched for again, and throws
  // again, on each call.
  named_.emplace(wanted, index);
  return index;
}

// The pointer goes into the graph's own list and lasts only as long as the graph. Of clips with
// equal names the first is found.
const AnimationClip* AnimatorGraph::FindClip(std::string_view wanted) const {
  const auto found = std::ranges::find(clips, wanted, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace zedivi::inline engine
