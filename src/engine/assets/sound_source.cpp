/*
 * Ties one voice of the host's speaker to a scene component, with voice_ at 0 while it has none.
 */
#include "engine/assets/sound_source.h"

#include "engine/core/application.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {

void SoundSource::Play() {
  // Comes before the checks, so a Play that is refused still silences the old voice.
  Stop();
  if (!clip || !IsEnabled() || HasEnded() || !GetNode().IsActiveInHierarchy()) return;
  voice_ = TheHost().GetSpeaker().Play(clip, volume_, loop);
}

void SoundSource::Stop() {
  if (voice_ != 0) TheHost().GetSpeaker().Stop(std::exchange(voice_, 0));
}

bool SoundSource::IsPlaying() const { return TheHost().GetSpeaker().IsPlaying(voice_); }

void SoundSource::SetVolume(float volume) {
  volume_ = volume;
  TheHost().GetSpeaker().SetVolume(voice_, volume_);
}

}  // namespace zedivi::inline engine
