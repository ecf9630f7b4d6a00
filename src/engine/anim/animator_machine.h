#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_graph.h"
#include "engine/anim/clip_player.h"

namespace zedivi::inline engine {

/// One animator's walk through its graph. Any listener may deactivate the animator, which makes `Reset` run under the
/// step that called it: that step then sees its layer stopped, and gives up.
class Animator::Machine {
 public:
  Machine(Animator& animator, std::shared_ptr<const AnimatorGraph> graph);

  void Update(double elapsed);
  /// When it is still, updates it as `Update` would, playing its clips on without looking for transitions or calling
  /// behaviours, and says true; otherwise does nothing and says false. Unless a listener interrupted that update, it
  /// stays still.
  bool UpdateIfStill(double elapsed);
  bool Interrupted() const { return interrupted_; }
  /// Whether no update can change anything until a parameter does: every layer's clip has ended or stands, no
  /// transition is waiting, and no behaviour wants updates.
  bool IsStill() const;
  /// Gives the layers that have not begun their default state's first pose.
  void PoseDefaults();
  void Reset();
  void Write(int parameter, double value);
  /// Has the state's layer enter it at its next run.
  void Play(int state);
  StateInfo InfoOf(int layer) const;
  int StateOf(int layer) const { return layers_.at(layer).state; }
  std::shared_ptr<const AnimationClip> ClipAt(int index) const;
  void Override(int index, std::shared_ptr<const AnimationClip> clip);

  const std::shared_ptr<const AnimatorGraph> graph;
  std::vector<double> values;
  struct Adopted {
    int state;
    std::unique_ptr<StateBehaviour> behaviour;
  };
  /// Takes over a behaviour of that state.
  void Adopt(int state, StateBehaviour* behaviour);
  /// Every state's behaviours, in the order of their adoption.
  const std::vector<Adopted>& Behaviours() const { return behaviours_; }
  std::map<std::string, Event<>, std::less<>> clipEvents;
  Subscription pendingPose;
  bool listed = false;

 private:
  static constexpr int kStopped = -1;
  using Hook = void (StateBehaviour::*)(Animator&, const StateInfo&, int);

  struct Layer {
    int state = kStopped;
    ClipPlayer player;
    bool hadUpdate = false;
    /// No transition can become due until a parameter changes.
    bool settled = false;
    /// The state that `Play` asked for, or `kStopped`.
    int played = kStopped;
    /// Its speed while the machine is still.
    double stillSpeed = 0;
  };

  void Run(int layer, double elapsed);
  /// The transition that is due first, and in how long; null when no conditions hold.
  const AnimatorGraph::Transition* NextTransition(const Layer& layer, double& wait) const;
  void Take(int layer, const AnimatorGraph::Transition& transition);
  void Enter(int layer, int state);
  void PlayTo(Layer& layer, double time);
  void RaiseClipEvents(Layer& layer);
  void CallUpdates(int layer);
  void Call(int layer, Hook hook, bool updatesOnly);
  bool WantsUpdates(int state) const;
  double SpeedOf(const Layer& layer) const;

  Animator& animator_;
  /// Most animators have none, or one or two, so that a list of each state's would be mostly empty lists.
  std::vector<Adopted> behaviours_;
  std::vector<Layer> layers_;
  /// By state: the update in which it was last entered.
  std::vector<int64_t> enteredIn_;
  int64_t update_ = 0;
  bool interrupted_ = false;
  ClipPlayer::RestPositions rests_;
  std::map<int, std::shared_ptr<const AnimationClip>> overrides_;
  bool overridesChanged_ = false;
  /// Found still by the last update, at that speed of the animator's.
  bool still_ = false;
  float stillSpeed_ = 1;
  /// Whether the states that it is still in have behaviours, which may come to want updates.
  bool stillWatched_ = false;
};

}  // namespace zedivi::inline engine
