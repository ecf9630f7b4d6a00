/*
 * Drives a ClipPlayer from the Animators phase. The subscription made by Play is itself the
 * playing state, and Advance asks for frame after frame until the clip ends.
 */
#include "engine/anim/timeline.h"

#include <stdexcept>

#include "engine/anim/animator_graph.h"
#include "engine/core/frame.h"

namespace zedivi::inline engine {

Timeline::Timeline(const char* source, std::string_view clip) {
  const auto graph = AnimatorGraph::Load(source);
  // Shares ownership of the whole graph while pointing at the clip inside it, so the clip lives as
  // long as this pointer.
  clip_ = {graph, graph->FindClip(clip)};
  if (!clip_) throw std::invalid_argument(graph->name + " has no clip " + std::string(clip));
}

void Timeline::Play() {
  if (IsPlaying() || !GetNode().IsActiveInHierarchy()) return;
  ticking_ = OnPhase(Phase::Animators, [this] { Advance(); });
  RequestFrame();
  // Resuming skips Start, which keeps the player's time and targets.
  if (std::exchange(paused_, false)) return;
  player_.Start(clip_, GetNode(), rests_);
  player_.MoveTo(0);
}

void Timeline::Pause() {
  paused_ = paused_ || IsPlaying();
  ticking_.Dispose();
}

void Timeline::Stop() {
  paused_ = false;
  ticking_.Dispose();
}

void Timeline::Advance() {
  const double time = player_.Time() + DeltaTime().count();
  player_.MoveTo(clip_->loop ? time : std::min(time, clip_->length));
  if (!clip_->loop && time >= clip_->length) {
    // Stopped before the events go out, so a handler may call Play again.
    Stop();
  } else {
    RequestFrame();
  }
  while (const std::string* name = player_.TakeEvent()) onClipEvent.Invoke(*name);
}

}  // namespace zedivi::inline engine
