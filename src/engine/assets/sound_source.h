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

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool IsMuted() const { return muted_; }
  void SetMuted(bool muted);

  SoundClip clip;
  bool loop;

 private:
  void OnDisabled() override { Stop(); }
  float Loudness() const { return muted_ ? 0 : volume_; }

  float volume_;
  bool muted_ = false;
  Voice voice_ = 0;
};

}  // namespace zedivi::inline engine
