#pragma once

#include <string>
#include <string_view>

#include "engine/anim/clip_player.h"
#include "engine/core/time.h"

namespace zedivi::inline engine {

/// Plays one clip on the nodes under its own, when told to, in game time. The last pose stays; deactivation stops it.
class Timeline final : public Component {
 public:
  /// Takes the `kGraph` of a generated file, and the name of one of its clips.
  Timeline(const char* graph, std::string_view clip);

  /// From the start, or from where it was paused. The first pose is set at once.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return static_cast<bool>(ticking_); }
  Seconds Length() const { return Seconds(clip_->length); }
  Seconds Time() const { return Seconds(player_.Time()); }

  /// Raised with the name of each clip event passed.
  Event<std::string> onClipEvent;

 private:
  void OnDisabled() override { Stop(); }
  void Advance();

  std::shared_ptr<const AnimationClip> clip_;
  ClipPlayer player_;
  ClipPlayer::RestPositions rests_;
  Subscription ticking_;
  bool paused_ = false;
};

template <class Clips>
Timeline& AddTimeline(Node& node, std::string_view clip) {
  return node.Add<Timeline>(Clips::kGraph, clip);
}

}  // namespace zedivi::inline engine
