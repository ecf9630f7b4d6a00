/*
 * Drives an animator's layers through the states of a shared graph, playing each state's clip and
 * calling its behaviours. `Update` has `Run` take the layers in turn: it enters states, follows
 * transitions, moves the clip on and raises its events. `UpdateIfStill` is the short way for a
 * machine in which only clip time can pass. The layers share one set of parameter values, so what
 * one writes is seen by those after it. Listeners can bring about a `Reset` in the middle of a
 * step, so the steps test `interrupted_` before they go on.
 */
#include "engine/anim/animator_machine.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace zedivi::inline engine {
namespace {

// The wait for a transition whose exit time lies ahead while its layer stands still.
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kTopSpeed = 1e4;
/// So that frames which add up to a clip's length end it, whatever the rounding.
constexpr double kSlack = 1e-7;

}  // namespace

// `graph` is declared before the vectors that are sized from it, so it is ready when they read it.
Animator::Machine::Machine(Animator& animator, std::shared_ptr<const AnimatorGraph> shared)
    : graph(std::move(shared)), animator_(animator), layers_(graph->layers.size()), enteredIn_(graph->states.size()) {
  Reset();
}

void Animator::Machine::Adopt(int state, StateBehaviour* behaviour) {
  // Owned before the check, so that the behaviour is destroyed when the state is out of range.
  std::unique_ptr<StateBehaviour> adopted(behaviour);
  still_ = false;
  if (state < 0 || static_cast<size_t>(state) >= graph->states.size()) {
    throw std::out_of_range(graph->name + " has no state " + std::to_string(state));
  }
  behaviours_.push_back({state, std::move(adopted)});
}

bool Animator::Machine::WantsUpdates(int state) const {
  return std::ranges::any_of(behaviours_, [state](const Adopted& adopted) {
    return adopted.state == state && adopted.behaviour->WantsUpdates();
  });
}

// Behaviours, overrides and rest positions outlast it; values and layers go back to the beginning.
// Setting `interrupted_` tells a `Run` further up the stack that its layer's state is gone.
void Animator::Machine::Reset() {
  values.clear();
  values.reserve(graph->parameters.size());
  for (const auto& parameter : graph->parameters) values.push_back(parameter.initial);
  for (Layer& layer : layers_) layer.state = layer.played = kStopped;
  interrupted_ = true;
  still_ = false;
}

// An unchanged value wakes nothing. A changed one unsettles every layer, since the conditions of
// any of them may test it.
void Animator::Machine::Write(int parameter, double value) {
  if (values[parameter] == value) return;
  values[parameter] = value;
  for (Layer& layer : layers_) layer.settled = false;
  still_ = false;
  RequestFrame();
}

// Only notes the request, in place of an earlier one that has not run yet. For "Base.Menu.Open" it
// picks the first layer whose default state's path also begins with "Base"; without such a layer
// nothing happens.
void Animator::Machine::Play(int state) {
  // A state belongs to the layer whose name begins its path.
  const std::string_view path = graph->states[state].path;
  const std::string_view name = path.substr(0, path.find('.'));
  for (size_t i = 0; i < layers_.size(); ++i) {
    const std::string_view other = graph->states[graph->layers[i]].path;
    if (other.substr(0, other.find('.')) != name) continue;
    layers_[i].played = state;
    layers_[i].settled = false;
    still_ = false;
    RequestFrame();
    return;
  }
}

bool Animator::Machine::IsStill() const {
  for (const Layer& layer : layers_) {
    if (layer.state == kStopped || !layer.settled || layer.played != kStopped) return false;
    const auto& clip = layer.player.Clip();
    // A clip at speed 0 stands even if it loops; a running one is done only when it does not loop
    // and has reached its length.
    if (clip && SpeedOf(layer) > 0 && (clip->loop || layer.player.Time() < clip->length)) return false;
    if (WantsUpdates(layer.state)) return false;
  }
  return true;
}

StateInfo Animator::Machine::InfoOf(int index) const {
  const Layer& layer = layers_.at(index);
  if (layer.state == kStopped) return {};
  const double length = layer.player.Clip()->length;
  // The player's time is not wrapped, so 3 s into a looping 2 s clip gives 1.5. A clip of length 0
  // counts as fully played, which avoids dividing by 0.
  return {graph->states[layer.state].path, length > 0 ? static_cast<float>(layer.player.Time() / length) : 1,
          Seconds(length)};
}

std::shared_ptr<const AnimationClip> Animator::Machine::ClipAt(int index) const {
  const auto found = overrides_.find(index);
  if (found != overrides_.end() && found->second) return found->second;
  // Points at the clip but shares ownership of the whole graph, so whoever holds the clip keeps
  // the graph alive.
  return {graph, &graph->clips[index]};
}

// A null clip brings back the graph's own. Layers that are already playing change over in the next
// `Update`.
void Animator::Machine::Override(int index, std::shared_ptr<const AnimationClip> clip) {
  overrides_[index] = std::move(clip);
  overridesChanged_ = true;
  still_ = false;
}

void Animator::Machine::PoseDefaults() {
  for (size_t i = 0; i < layers_.size(); ++i) {
    // The layer stays stopped after its pose, so its first run still enters the state in full,
    // with its writes, behaviours and events.
    if (layers_[i].state != kStopped) continue;
    layers_[i].player.Start(ClipAt(graph->states[graph->layers[i]].clip), animator_.GetNode(), rests_);
    layers_[i].player.MoveTo(0);
  }
}

void Animator::Machine::Update(double elapsed) {
  if (std::exchange(overridesChanged_, false)) {
    for (Layer& layer : layers_) {
      if (layer.state == kStopped) continue;
      auto clip = ClipAt(graph->states[layer.state].clip);
      // A layer whose clip really differs starts the new one from 0 without leaving its state; the
      // others play on undisturbed.
      if (clip != layer.player.Clip()) layer.player.Start(std::move(clip), animator_.GetNode(), rests_);
    }
  }
  // Must rise before the layers run: a state counts as entered in this update when its
  // `enteredIn_` equals this number.
  ++update_;
  interrupted_ = false;
  still_ = false;
  const int count = static_cast<int>(layers_.size());
  for (int layer = 0; layer < count && !interrupted_; ++layer) Run(layer, elapsed);
}

bool Animator::Machine::UpdateIfStill(double elapsed) {
  // Known to be still since the last update that found it so, unless its speed has changed or a behaviour of its
  // states has come to want updates: nothing else that makes it still changes but through a write, a play, an
  // override, a reset or an adoption, which forget it.
  const bool known = still_ && animator_.speed == stillSpeed_ &&
                     (!stillWatched_ ||
                      std::ranges::none_of(layers_, [this](const Layer& layer) { return WantsUpdates(layer.state); }));
  if (!known) {
    if (overridesChanged_ || !IsStill()) return false;
    for (const Layer& layer : layers_) {
      // A raised trigger that the state ignores still has to be cleared, which `Run` does, so such
      // an update goes the long way.
      for (const int trigger : graph->states[layer.state].ignoredTriggers) {
        if (values[trigger] != 0) return false;
      }
    }
    still_ = true;
    stillSpeed_ = animator_.speed;
    stillWatched_ = false;
    for (Layer& layer : layers_) {
      layer.stillSpeed = SpeedOf(layer);
      stillWatched_ =
          stillWatched_ || std::ranges::find(behaviours_, layer.state, &Adopted::state) != behaviours_.end();
    }
  }
  // What `Run` does with a settled layer whose state was entered before this update.
  ++update_;
  interrupted_ = false;
  for (Layer& layer : layers_) {
    if (interrupted_) break;
    const double time = layer.player.Time() + elapsed * layer.stillSpeed;
    if (layer.player.IsSpent()) {
      layer.player.Advance(time);
    } else {
      PlayTo(layer, time);
    }
    if (!interrupted_) layer.hadUpdate = true;
  }
  return true;
}

void Animator::Machine::Run(int index, double elapsed) {
  Layer& layer = layers_[index];
  // The frame's time is spent only by a state that was already playing, and by those that follow from its end.
  bool spending = false;
  if (layer.state == kStopped) Enter(index, graph->layers[index]);
  if (const int played = std::exchange(layer.played, kStopped); played != kStopped && !interrupted_) {
    // A state that is left before its first update gets one now, so that its behaviours see an
    // update between enter and exit.
    if (!layer.hadUpdate) CallUpdates(index);
    if (!interrupted_) Call(index, &StateBehaviour::OnStateExit, false);
    if (!interrupted_) Enter(index, played);
  }

  while (!interrupted_) {
    // A state entered in this update through `Play`, as a default or by a transition already due
    // starts at 0 and gets none of the frame's time.
    if (enteredIn_[layer.state] == update_ && !spending) elapsed = 0;
    double wait = kNever;
    const auto* next = layer.settled ? nullptr : NextTransition(layer, wait);
    layer.settled = !next;
    if (next && wait == 0) {
      // Ends cycles. If A leads to B and B to A, both without conditions and already due, a layer
      // in A enters B, then A, and stays there until the next update.
      if (enteredIn_[next->target] == update_) {
        PlayTo(layer, layer.player.Time() + elapsed * SpeedOf(layer));
        break;
      }
      Take(index, *next);
    } else if (next && wait <= elapsed + kSlack) {
      // At 1.95 s in a 2 s clip, with exit time 1, speed 1 and a frame of 0.1 s, the wait is 0.05
      // s. The clip is played to exactly 2 s, the next pass finds a wait of 0 and takes the
      // transition, and the new state plays the remaining 0.05 s.
      spending = true;
      elapsed = std::max(0.0, elapsed - wait);
      PlayTo(layer, next->exitTime * layer.player.Clip()->length);
    } else {
      // Cleared only when no transition is to be taken, so that the conditions have seen the
      // triggers first.
      for (const int trigger : graph->states[layer.state].ignoredTriggers) Write(trigger, 0);
      PlayTo(layer, layer.player.Time() + elapsed * SpeedOf(layer));
      break;
    }
  }
  if (!interrupted_) CallUpdates(index);
}

const AnimatorGraph::Transition* Animator::Machine::NextTransition(const Layer& layer, double& wait) const {
  const AnimatorGraph::Transition* first = nullptr;
  const double speed = SpeedOf(layer);
  for (const auto& transition : graph->states[layer.state].transitions) {
    // A transition without conditions passes this test always, and waits for its exit time alone.
    if (!std::ranges::all_of(transition.conditions,
                             [&](auto& test) { return test.HoldsFor(values[test.parameter]); })) {
      continue;
    }
    const double left = transition.exitTime * layer.player.Clip()->length - layer.player.Time();
    // In real seconds: 0.4 s of clip left at speed 2 is due in 0.2 s. On equal waits the
    // transition that comes first in the list is kept.
    const double due = left <= 0 ? 0 : speed > 0 ? left / speed : kNever;
    if (first && due >= wait) continue;
    first = &transition;
    wait = due;
  }
  return first;
}

void Animator::Machine::Take(int index, const AnimatorGraph::Transition& transition) {
  // Triggers are used up before the behaviours run, so this loop cannot wipe one that a behaviour
  // sets on exit. Layers that run later no longer see the spent trigger.
  for (const auto& test : transition.conditions) {
    if (graph->parameters[test.parameter].kind == AnimatorGraph::Kind::Trigger) Write(test.parameter, 0);
  }
  if (!layers_[index].hadUpdate) CallUpdates(index);
  if (!interrupted_) Call(index, &StateBehaviour::OnStateExit, false);
  if (!interrupted_) Enter(index, transition.target);
}

void Animator::Machine::Enter(int index, int state) {
  Layer& layer = layers_[index];
  layer.state = state;
  layer.hadUpdate = layer.settled = false;
  enteredIn_[state] = update_;
  for (const auto& write : graph->states[state].writesOnEntry) Write(write.parameter, write.value);
  layer.player.Start(ClipAt(graph->states[state].clip), animator_.GetNode(), rests_);
  // The first pose is in place before `OnStateEnter` is called, and events at time 0 come after
  // it.
  layer.player.MoveTo(0);
  if (!interrupted_) Call(index, &StateBehaviour::OnStateEnter, false);
  RaiseClipEvents(layer);
}

void Animator::Machine::PlayTo(Layer& layer, double time) {
  layer.player.MoveTo(time);
  RaiseClipEvents(layer);
}

void Animator::Machine::RaiseClipEvents(Layer& layer) {
  // Events are taken one at a time, so an interrupting listener keeps the rest from being raised.
  // One without a listener is simply used up.
  while (const std::string* name = interrupted_ ? nullptr : layer.player.TakeEvent()) {
    if (const auto event = clipEvents.find(*name); event != clipEvents.end()) event->second.Invoke();
  }
}

void Animator::Machine::CallUpdates(int index) {
  Layer& layer = layers_[index];
  layer.hadUpdate = true;
  if (!WantsUpdates(layer.state)) return;
  for (const Hook hook : {&StateBehaviour::OnStateUpdate, &StateBehaviour::OnStateMove, &StateBehaviour::OnStateIK}) {
    if (!interrupted_) Call(index, hook, true);
  }
}

void Animator::Machine::Call(int index, Hook hook, bool updatesOnly) {
  // Info and state are read once, since a behaviour may stop the layer in the middle of the loop.
  // The list is walked by index because an adoption may move its buffer.
  const StateInfo info = InfoOf(index);
  // A moment reaches all of the state's behaviours, even when one of them deactivates the animator; one that they add
  // waits for the next.
  const int state = layers_[index].state;
  for (size_t i = 0, count = behaviours_.size(); i < count; ++i) {
    if (behaviours_[i].state != state) continue;
    StateBehaviour& behaviour = *behaviours_[i].behaviour;
    if (behaviour.HasEnded() || (updatesOnly && !behaviour.WantsUpdates())) continue;
    Guarded([&] { (behaviour.*hook)(animator_, info, index); });
  }
}

// The layer must have a state. A speed parameter replaces the state's own speed: animator speed 2
// with a parameter of 1.5 gives 3. Negative and NaN results become 0, so clips never run
// backwards.
double Animator::Machine::SpeedOf(const Layer& layer) const {
  const auto& state = graph->states[layer.state];
  const double speed = animator_.speed * (state.speedParameter < 0 ? state.speed : values[state.speedParameter]);
  return speed > 0 ? std::min(speed, kTopSpeed) : 0;
}

}  // namespace zedivi::inline engine
