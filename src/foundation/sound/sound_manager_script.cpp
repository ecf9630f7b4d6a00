/*
 * Keeps the two sound preferences as flags and finds the source for each sound asked for.
 * Initialisation subscribes to the preferences and joins the parallel lists into a map; after
 * that, PlaySound checks the flag that fits the sound before it looks for a source.
 */
#include "foundation/sound/sound_manager_script.h"

#include "engine/assets/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/sound/sound_preferences.h"

namespace zedivi::inline foundation {

void SoundManagerScript::MyInitialize() {
  // Subscribing delivers the current value at once, so the music starts or stops right here:
  // musicSource must be set before this runs.
  updateMusicPreferenceStream_->Subscribe(*this, [this](bool activated) { SetMusicActivated(activated); });
  updateSoundEffectsPreferenceStream_->Subscribe(*this, [this](bool activated) { SetSfxActivated(activated); });
  for (std::size_t i = 0; i < otherSoundsIds.size(); ++i) {
    // A duplicate keeps its first source, and at() throws if there are fewer sounds than
    // identifiers.
    if (!dicSounds_.emplace(otherSoundsIds[i], otherSounds.at(i)).second) {
      LogError("The sound {} is listed twice", static_cast<int>(otherSoundsIds[i]));
    }
  }
}

void SoundManagerScript::SetMusicActivated(bool activated) {
  LogDebug("SM:MusicActivated:{}", activated ? "True" : "False");
  musicActivated_ = activated;
  RefreshMusic();
}

void SoundManagerScript::SetSfxActivated(bool activated) {
  LogDebug("SM:SfxActivated:{}", activated ? "True" : "False");
  // Read when the next effect is asked for; one already playing runs on.
  sfxActivated_ = activated;
}

void SoundManagerScript::RefreshMusic() { musicActivated_ ? PlayMainMusic() : StopMainMusic(); }

void SoundManagerScript::PlayMainMusic() { musicSource->Play(); }

void SoundManagerScript::StopMainMusic() { musicSource->Stop(); }

Ref<SoundSource> SoundManagerScript::GetRandSound(const Sources& sources) {
  return sources.empty() ? nullptr : sources[RandomInt(0, static_cast<int>(sources.size()))];
}

Ref<SoundSource> SoundManagerScript::SourceOf(ESounds sound) const {
  // These three have their own fields, so a map entry for them would not be reached.
  if (sound == ESounds::FX_CLICK) return clickSound;
  if (sound == ESounds::FX_POSE) return GetRandSound(putSounds);
  if (sound == ESounds::FX_DONNE) return GetRandSound(giveSounds);
  const auto found = dicSounds_.find(sound);
  return found == dicSounds_.end() ? nullptr : found->second;
}

void SoundManagerScript::PlaySound(ESounds sound) {
  const bool isMusic = sound == ESounds::MUSIC_LOSE || sound == ESounds::MUSIC_WIN;
  if (!(isMusic ? musicActivated_ : sfxActivated_)) return;
  if (const auto source = SourceOf(sound)) source->Play();
}

}  // namespace zedivi::inline foundation
