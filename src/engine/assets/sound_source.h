#pragma once

#include "engine/assets/sound.h"
#include "engine/scene/component.h"

namespace zedivi::inline engine {

/// Plays one clip at a time, and falls silent when it is disabled. Music is a source that loops.
class SoundSource final : public Component {
 public:
  explicit SoundSource(SoundClip clip = {}, float volume = 1, bool loop = false)
      : clip(std::move(clip)), loop(loop), volume_(volume) {}

  /// From the start, even if it was playing. Nothing happens without a clip, or while disabled.
  void Play();
  void Stop();
  bool IsPlaying() const;

  void SetVolume(float volume);

  SoundClip clip;
  bool loop;

 private:
  void OnDisabled() override { Stop(); }
  float volume_;
  Voice voice_ = 0;
};

}  // namespace zedivi::inline engine
