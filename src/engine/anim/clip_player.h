#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {

/// Plays one clip after another on the nodes under a root.
class ClipPlayer {
 public:
  /// Where the view put each node, by path: what offsets count from.
  using RestPositions = std::map<std::string, Vec2>;

  /// Finds the clip's nodes and notes their present values. Nothing moves yet.
  void Start(std::shared_ptr<const AnimationClip> clip, Node& root, RestPositions& rests);
  /// Poses the nodes. Time only goes forwards.
  void MoveTo(double time);
  /// The next clip event that time has passed, or null.
  const std::string* TakeEvent();

  /// Whether playing on can pose nothing more nor raise any event: a clip that does not loop, past its end and its
  /// events. Only its time goes on.
  bool IsSpent() const { return finalPoseSet_ && eventsTaken_ >= clip_->events.size(); }
  void Advance(double time) { time_ = time; }

  const std::shared_ptr<const AnimationClip>& Clip() const { return clip_; }
  double Time() const { return time_; }

 private:
  struct Target {
    float Read() const;
    void Write(float value) const;

    const AnimationClip::Track* track;
    Ref<Node> node;
    /// The group, graphic or image of the node, for the channels that need one.
    Component* component = nullptr;
    Vec2 rest;
    float start = 0;
  };

  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Target> targets_;
  double time_ = 0;
  bool finalPoseSet_ = false;
  size_t eventsTaken_ = 0;
};

}  // namespace zedivi::inline engine
