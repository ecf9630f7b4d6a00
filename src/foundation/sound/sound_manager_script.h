#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/sound/sounds.h"

namespace zedivi::inline engine {
class SoundSource;
}

namespace zedivi::inline foundation {

struct IUpdateMusicPreferenceController;
struct IUpdateSoundEffectsPreferenceController;

/// Plays a scene's music and sound effects, as far as the player's preferences allow.
class SoundManagerScript final : public Component {
 public:
  using Sources = std::vector<Ref<SoundSource>>;

  Ref<SoundSource> musicSource;
  Ref<SoundSource> clickSound;
  /// The variants of a card being dealt, and of one being played.
  Sources giveSounds;
  Sources putSounds;
  /// The other sounds, and in parallel their identifiers.
  Sources otherSounds;
  std::vector<ESounds> otherSoundsIds;

  /// A sound that has no source is silent.
  void PlaySound(ESounds sound);
  void PlayCut() { PlaySound(ESounds::FX_COUPE); }

  void SetMusicActivated(bool activated);
  void SetSfxActivated(bool activated);
  /// Starts the main music again, or stops it, as the preference says.
  void RefreshMusic();
  // These two ignore the preference.
  void PlayMainMusic();
  void StopMainMusic();

  static Ref<SoundSource> GetRandSound(const Sources& sources);

 private:
  void MyInitialize() override;
  Ref<SoundSource> SourceOf(ESounds sound) const;

  Inject<IUpdateSoundEffectsPreferenceController> updateSoundEffectsPreferenceStream_;
  Inject<IUpdateMusicPreferenceController> updateMusicPreferenceStream_;
  std::map<ESounds, Ref<SoundSource>> dicSounds_;
  bool musicActivated_ = false;
  bool sfxActivated_ = false;
};

/// A scene's sound manager with all the game's sounds, bound in the parent's context, which must also provide the two
/// preferences of sound_preferences.h.
SoundManagerScript& BuildSoundManager(Node& parent);

}  // namespace zedivi::inline foundation
