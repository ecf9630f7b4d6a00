/*
 * Makes sound clips from bytes or from the game's files, and keeps the clips found by name so that
 * each look-up returns an equal one. Nothing is decoded here; a clip only carries its source to a
 * Speaker.
 */
#include "engine/assets/sound.h"

#include <algorithm>
#include <map>

#include "engine/assets/asset_file.h"
#include "engine/core/bounded.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {
namespace {

struct LoadedSounds {
  std::map<std::string, SoundClip> byName;
};

}  // namespace

SoundClip SoundClip::Decode(std::vector<uint8_t> bytes, std::string name) {
  if (!AsChars(bytes).starts_with("RIFF") && !AsChars(bytes).starts_with("OggS")) return {};
  return SoundClip({std::move(name), {}, std::move(bytes)});
}

SoundClip FindSound(std::string_view name) {
  const auto file = FindAssetFile("sounds", name, ".wav");
  if (!file) return {};
  // The entry is made only after the file is found, so unknown names add nothing to the map.
  SoundClip& clip = Global<LoadedSounds>().byName[std::string(name)];
  if (!clip) clip = SoundClip({std::string(name), *file});
  return clip;
}

SoundClip LoadSound(std::string_view name) {
  SoundClip clip = FindSound(name);
  if (!clip) LogError("There is no sound named {}", name);
  return clip;
}

Voice SilentSpeaker::Play(const SoundClip& clip, float volume, bool loop) {
  if (volume > 0) AppendBounded(played, clip.Name(), kKeptPlayed);
  // Counted up before use, so the first voice is 1 and 0 stays free for none.
  ++lastVoice_;
  if (loop) loops_.push_back(lastVoice_);
  return lastVoice_;
}

bool SilentSpeaker::IsPlaying(Voice voice) const { return std::ranges::count(loops_, voice) > 0; }

}  // namespace zedivi::inline engine
