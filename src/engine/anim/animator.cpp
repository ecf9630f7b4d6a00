/*
 * Steps the active animators and gives callers access by name to their state machines. Enabling an
 * animator lists it in the one `AnimatorSystem`, whose pass in the Animators phase steps its
 * `Machine` and requests another frame while one is not still. Setters only write values into the
 * machine, for a later step to read. Disabling resets the machine at once, but the entry stays
 * listed until the next pass drops it.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/animator_machine.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace zedivi::inline engine {

/// Updates the active animators, in the order of their activation.
class AnimatorSystem : public Lifetime {
 public:
  AnimatorSystem() {
    OnPhase(Phase::Animators, *this, [this] { Update(); });
  }

  // Holds an animator at most once, which the machine's `listed` flag ensures. Entries can be null
  // or inactive between passes.
  std::vector<Ref<Animator>> active;

 private:
  void Update() {
    // Indexed by the comparison below: false picks the game clock at 0, true the unscaled one at
    // 1.
    const double elapsed[] = {DeltaTime(Clock::Game).count(), DeltaTime(Clock::Unscaled).count()};
    bool anyStopped = false;
    // An animator that a listener activates joins this very pass.
    for (size_t i = 0; i < active.size(); ++i) {
      Animator* animator = active[i].Get();
      if (animator && animator->IsActiveAndEnabled()) {
        Animator::Machine& machine = *animator->machine_;
        const double step = elapsed[animator->clock == Clock::Unscaled];
        // A machine that handles the step as still needs neither the full update nor, unless it
        // was interrupted, the question of a further frame.
        if (!machine.UpdateIfStill(step)) {
          machine.Update(step);
        } else if (!machine.Interrupted()) {
          continue;
        }
        // Whether it is still is only asked while no frame is: a deal's frame has forty animators to ask.
        if (!NextFrameRequested() && !machine.IsStill()) RequestFrame();
      } else {
        // Only noted here: erasing inside the loop would shift the entries still to be visited.
        anyStopped = true;
      }
    }
    if (!anyStopped) return;
    // The assignment in the test is meant: it clears `listed` on an animator that is dropped, so
    // that its next activation adds it again. One that a listener has reactivated during the pass
    // is active by now and keeps its place.
    std::erase_if(active, [](const Ref<Animator>& animator) {
      return !animator || !(animator->machine_->listed = animator->IsActiveAndEnabled());
    });
  }
};

namespace {

using Kind = AnimatorGraph::Kind;

/// A callback for one of a state's two ends.
class StateCallback final : public StateBehaviour {
 public:
  void OnStateEnter(Animator&, const StateInfo&, int) override { entered.Invoke(); }
  void OnStateExit(Animator&, const StateInfo&, int) override { left.Invoke(); }
  bool WantsUpdates() const override { return false; }

  Event<> entered, left;
};

/// -1, with a warning, when the graph has no such parameter of either kind.
int IndexOf(const AnimatorGraph& graph, ParameterId id, Kind kind, std::optional<Kind> otherKind = {}) {
  for (size_t i = 0; i < graph.parameters.size(); ++i) {
    const auto& parameter = graph.parameters[i];
    // An empty `otherKind` equals no kind, so then `kind` alone can match.
    if (parameter.hash == id.hash && (parameter.kind == kind || parameter.kind == otherKind))
      return static_cast<int>(i);
  }
  // In the order of `Kind`, whose value is the index.
  constexpr const char* kKinds[] = {"trigger", "bool", "int", "float"};
  LogWarning("{} has no {} parameter {}", graph.name, kKinds[static_cast<int>(kind)],
             id.name.empty() ? std::to_string(id.hash) : std::string(id.name));
  return -1;
}

}  // namespace

Animator::Animator(const char* graph) : machine_(std::make_unique<Machine>(*this, AnimatorGraph::Load(graph))) {}

// Defined here because destroying the `unique_ptr` needs the complete `Machine`, which the header
// only declares.
Animator::~Animator() = default;

void Animator::OnEnabled() {
  // An animator disabled and enabled again between two passes is still listed, so it keeps its
  // place and is not stepped twice.
  if (!std::exchange(machine_->listed, true)) Global<AnimatorSystem>().active.emplace_back(this);
  RequestFrame();
  // Activated too late for this frame's update, it must still not be drawn in a stale pose.
  machine_->pendingPose = AtNext(Phase::Layout, [this] { machine_->PoseDefaults(); });
}

void Animator::OnDisabled() {
  // Without this, an animator enabled and disabled in the same frame would still be posed at
  // layout.
  machine_->pendingPose.Dispose();
  machine_->Reset();
}

void Animator::SetTrigger(ParameterId id) {
  // Looked up before the node is checked, so a wrong name gives its warning on an inactive node
  // too.
  const int index = IndexOf(*machine_->graph, id, Kind::Trigger);
  if (index >= 0 && GetNode().IsActiveInHierarchy()) machine_->Write(index, 1);
}

void Animator::ResetTrigger(ParameterId id) {
  if (const int index = IndexOf(*machine_->graph, id, Kind::Trigger); index >= 0) machine_->Write(index, 0);
}

void Animator::SetBool(ParameterId id, bool value) {
  if (const int index = IndexOf(*machine_->graph, id, Kind::Bool); index >= 0) machine_->Write(index, value);
}

void Animator::SetInt(ParameterId id, int value) {
  if (const int index = IndexOf(*machine_->graph, id, Kind::Int); index >= 0) machine_->Write(index, value);
}

void Animator::SetFloat(ParameterId id, float value) {
  if (const int index = IndexOf(*machine_->graph, id, Kind::Float); index >= 0) machine_->Write(index, value);
}

bool Animator::GetBool(ParameterId id) const {
  const int index = IndexOf(*machine_->graph, id, Kind::Bool, Kind::Trigger);
  return index >= 0 && machine_->values[index] != 0;
}

int Animator::GetInt(ParameterId id) const {
  const int index = IndexOf(*machine_->graph, id, Kind::Int);
  return index < 0 ? 0 : static_cast<int>(machine_->values[index]);
}

float Animator::GetFloat(ParameterId id) const {
  const int index = IndexOf(*machine_->graph, id, Kind::Float);
  return index < 0 ? 0 : static_cast<float>(machine_->values[index]);
}

void Animator::Play(std::string_view state) {
  // Also resolved first: an unknown state throws even where the call would be lost.
  const int index = StateIndex(state);
  if (GetNode().IsActiveInHierarchy()) machine_->Play(index);
}

StateInfo Animator::CurrentState(int layer) const { return machine_->InfoOf(layer); }

bool Animator::IsIn(std::string_view state) const {
  const int wanted = StateIndex(state);
  for (size_t layer = 0; layer < machine_->graph->layers.size(); ++layer) {
    // Each layer is compared, so the caller need not know which one holds the state.
    if (machine_->StateOf(static_cast<int>(layer)) == wanted) return true;
  }
  return false;
}

int Animator::StateIndex(std::string_view state) const { return machine_->graph->StateNamed(state); }

void Animator::OnEnter(std::string_view state, Lifetime& owner, Action callback) {
  AddBehaviour<StateCallback>(state).entered.Connect(owner, std::move(callback));
}

void Animator::OnExit(std::string_view state, Lifetime& owner, Action callback) {
  AddBehaviour<StateCallback>(state).left.Connect(owner, std::move(callback));
}

void Animator::Adopt(int state, StateBehaviour* behaviour) {
  machine_->Adopt(state, behaviour);
  // Ends the behaviour when the animator lets go of what it holds; the `Ref` covers one that is
  // already gone by then.
  Hold(Subscription([adopted = Ref<StateBehaviour>(behaviour)] {
    if (adopted) adopted->End();
  }));
}

void* Animator::FindBehaviour(void* (*cast)(StateBehaviour&)) const {
  for (const auto& adopted : machine_->Behaviours()) {
    if (void* found = cast(*adopted.behaviour)) return found;
  }
  return nullptr;
}

Event<>& Animator::ClipEvent(std::string_view name) {
  // Searches the graph's own clips, not those put in by `OverrideClip`: an event that only a
  // replacement has throws.
  for (const AnimationClip& clip : machine_->graph->clips) {
    if (std::ranges::count(clip.events, name, &AnimationClip::Cue::name))
      return machine_->clipEvents[std::string(name)];
  }
  throw std::invalid_argument(fmt::format("{} has no clip event {}", machine_->graph->name, name));
}

bool Animator::OverrideClip(std::string_view name, std::shared_ptr<const AnimationClip> clip) {
  bool changed = false;
  const auto& clips = machine_->graph->clips;
  for (int i = 0; i < static_cast<int>(clips.size()); ++i) {
    // Several clips may share the name, so the loop goes on after a match. Null stands for the
    // graph's own clip: on a clip that was never overridden it changes nothing, and the result is
    // false.
    if (clips[i].name != name || machine_->ClipAt(i).get() == (clip ? clip.get() : &clips[i])) continue;
    machine_->Override(i, clip);
    changed = true;
  }
  return changed;
}

std::string Animator::Describe() const {
  const AnimatorGraph& graph = *machine_->graph;
  std::string text = fmt::format("{} ({}):", GetNode().Path(), graph.name);
  for (size_t layer = 0; layer < graph.layers.size(); ++layer) {
    const StateInfo state = CurrentState(static_cast<int>(layer));
    text += fmt::format(" {}", state.path.empty() ? "not begun" : state.path);
  }
  for (size_t i = 0; i < graph.parameters.size(); ++i) {
    const double value = machine_->values[i];
    // A bool that starts false and is now true adds ", name=1"; one at its initial value adds
    // nothing.
    if (value != graph.parameters[i].initial) text += fmt::format(", {}={:g}", graph.parameters[i].name, value);
  }
  return text;
}

std::string DescribeAnimators() {
  std::string text;
  for (const auto& animator : Global<AnimatorSystem>().active) {
    // Checked again here, since entries stopped after the last pass are still in the list.
    if (animator && animator->IsActiveAndEnabled()) text += animator->Describe() + '\n';
  }
  return text;
}

}  // namespace zedivi::inline engine
