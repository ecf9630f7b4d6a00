#include "engine/host/device_speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/assets/sdl_support.h"
#include "engine/core/log.h"

namespace zedivi::inline engine {
namespace {

constexpr int kChannels = 16;

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

SDL_RWops* OpenSource(const SoundClip::Source& source) {
  if (source.bytes.empty()) return SDL_RWFromFile(source.file.c_str(), "rb");
  return SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
}

class DeviceSpeaker final : public Speaker {
 public:
  ~DeviceSpeaker() override {
    if (!open_.value_or(false)) return;
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  Voice Play(const SoundClip& clip, float volume, bool loop) override {
    if (!Open()) return 0;
    if (loop && !music_) return Stream(clip, volume);
    Mix_Chunk* chunk = ChunkOf(clip);
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return 0;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    return voices_[channel] = ++lastVoice_;
  }

  void Stop(Voice voice) override {
    if (IsMusic(voice)) music_.reset();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

  void SetVolume(Voice voice, float volume) override {
    if (IsMusic(voice)) Mix_VolumeMusic(MixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
  }

  bool IsPlaying(Voice voice) const override {
    const auto channel = ChannelOf(voice);
    return IsMusic(voice) || (channel && Mix_Playing(*channel));
  }

 private:
  bool Open() {
    if (open_) return *open_;
    open_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0;
    if (*open_) Mix_AllocateChannels(kChannels);
    if (!*open_) LogInfo("No sound device ({}): the game is silent.", Mix_GetError());
    return *open_;
  }

  /// Music is long, so it is read as it plays.
  Voice Stream(const SoundClip& clip, float volume) {
    musicClip_ = clip;
    music_.reset(Mix_LoadMUS_RW(OpenSource(*clip.GetSource()), 1));
    if (!music_) {
      LogWarning("Cannot play {}: {}", clip.Name(), Mix_GetError());
      return 0;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(music_.get(), -1);
    return musicVoice_ = ++lastVoice_;
  }

  Mix_Chunk* ChunkOf(const SoundClip& clip) {
    std::erase_if(chunks_, [](const auto& entry) { return entry.first.use_count() == 1; });
    const auto [entry, added] = chunks_.try_emplace(clip.GetSource(), nullptr, Mix_FreeChunk);
    if (added) entry->second.reset(Mix_LoadWAV_RW(OpenSource(*clip.GetSource()), 1));
    if (added && !entry->second) LogWarning("Cannot play {}: {}", clip.Name(), Mix_GetError());
    return entry->second.get();
  }

  bool IsMusic(Voice voice) const { return music_ && voice == musicVoice_; }

  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    if (voice == 0 || found == voices_.end()) return {};
    return static_cast<int>(found - voices_.begin());
  }

  std::optional<bool> open_;
  Voice lastVoice_ = 0;
  std::array<Voice, kChannels> voices_{};
  std::map<std::shared_ptr<const SoundClip::Source>, SdlOwner<Mix_Chunk>> chunks_;
  SoundClip musicClip_;
  SdlOwner<Mix_Music> music_{nullptr, Mix_FreeMusic};
  Voice musicVoice_ = 0;
};

}  // namespace

std::unique_ptr<Speaker> MakeDeviceSpeaker() { return std::make_unique<DeviceSpeaker>(); }

}  // namespace zedivi::inline engine
