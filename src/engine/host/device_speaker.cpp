#include "engine/host/device_speaker.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/assets/sdl_support.h"
#include "engine/core/log.h"
#include "engine/host/sound_decoder.h"

namespace zedivi::inline engine {
namespace {

constexpr int kChannels = 16;
/// The devices are fed 16-bit stereo at 44.1 kHz.
constexpr int kRate = 44100;
/// After this many frames of silence, about two seconds, a device is closed: even paused, its thread would wake for
/// every block. What it had been given has long been heard, and a player who taps again soon finds it still open.
constexpr int kQuietFrames = 43 * kEffectsBlockFrames;
/// How much of a clip is read at a time.
constexpr size_t kReadBytes = 16 << 10;

/// Samples in the device's format, left and right in turn.
using Samples = std::vector<int16_t>;
using Converter = SdlOwner<SDL_AudioStream>;

Converter ConverterFrom(const SoundDecoder::Format& format) {
  return {SDL_NewAudioStream(format.sdlFormat, format.channels, format.rate, AUDIO_S16SYS, 2, kRate),
          SDL_FreeAudioStream};
}

/// A whole effect, converted; null with the error if it cannot be read.
std::shared_ptr<const Samples> DecodeWhole(const SoundClip& clip, std::string& error) {
  const auto decoder = SoundDecoder::Open(clip.GetSource(), error);
  if (!decoder) return nullptr;
  const SoundDecoder::Format& format = decoder->GetFormat();
  SDL_AudioCVT converter;
  if (SDL_BuildAudioCVT(&converter, format.sdlFormat, format.channels, format.rate, AUDIO_S16SYS, 2, kRate) < 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // The conversion happens in place, in a buffer whose size SDL counts in an int.
  const size_t limit = INT_MAX / converter.len_mult;
  std::vector<uint8_t> bytes;
  for (size_t read = 1; read > 0 && bytes.size() <= limit;) {
    bytes.resize(bytes.size() + kReadBytes);
    read = decoder->Read(std::span(bytes).last(kReadBytes));
    bytes.resize(bytes.size() - kReadBytes + read);
  }
  if (bytes.size() > limit) {
    error = "too long to be held whole";
    return nullptr;
  }
  if (bytes.empty()) return std::make_shared<Samples>();
  converter.len = static_cast<int>(bytes.size());
  bytes.resize(bytes.size() * converter.len_mult);
  converter.buf = bytes.data();
  if (SDL_ConvertAudio(&converter) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // A few frames at a high rate may come to none at the device's, and an empty list has no place to copy to.
  auto samples = std::make_shared<Samples>(converter.len_cvt / 4 * 2);
  if (!samples->empty()) std::memcpy(samples->data(), bytes.data(), samples->size() * sizeof(int16_t));
  return samples;
}

float Loudness(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

/// One of the voices of effects.
struct Channel {
  bool IsPlaying() const { return samples && next < samples->size(); }

  Voice voice = 0;
  std::shared_ptr<const Samples> samples;
  size_t next = 0;
  bool loop = false;
  float volume = 1;
};

/// Music is long, so it is decoded as it plays, on the device's thread.
struct Music {
  /// A clip at the device's rate in its sample format needs no converter, only its channels laid out.
  static bool IsDirect(const SoundDecoder::Format& format) {
    return format.sdlFormat == AUDIO_S16SYS && format.rate == kRate && (format.channels == 1 || format.channels == 2);
  }

  /// Up to `bytes` bytes in the device's format; how many. It starts again at the end.
  int Read(Uint8* out, int bytes) {
    if (converter) {
      ConvertAhead(bytes);
      return std::max(SDL_AudioStreamGet(converter.get(), out, bytes), 0);
    }
    const int channels = decoder->GetFormat().channels;
    const size_t frameBytes = channels * sizeof(int16_t);
    const int frames = bytes / 4;
    auto* samples = reinterpret_cast<int16_t*>(out);
    int done = 0;
    while (!over && done < frames) {
      // Read a block ahead at a time, as the converter is fed, as long as the music's device block: most of the
      // cost of a block is that of its reads.
      if (next == ahead) {
        next = 0;
        ahead = decoder->Read(block);
        if (ahead > 0) {
          heard = true;
        } else {
          over = !heard || !decoder->Rewind();
          heard = false;
        }
        continue;
      }
      const int got = std::min(frames - done, static_cast<int>((ahead - next) / frameBytes));
      const auto* clip = reinterpret_cast<const int16_t*>(block.data() + next);
      int16_t* to = samples + 2 * done;
      if (channels == 2) {
        std::memcpy(to, clip, got * frameBytes);
      } else {
        for (int i = 0; i < got; ++i) to[2 * i] = to[2 * i + 1] = clip[i];
      }
      next += got * frameBytes;
      done += got;
    }
    return done * 4;
  }

  /// Converts at least `bytes` bytes ahead, and starts again at the end.
  void ConvertAhead(int bytes) {
    while (!over && SDL_AudioStreamAvailable(converter.get()) < bytes) {
      const size_t read = decoder->Read(block);
      if (read > 0 && SDL_AudioStreamPut(converter.get(), block.data(), static_cast<int>(read)) == 0) {
        heard = true;
        continue;
      }
      // A clip that has nothing to play, or cannot go back to its start, plays out what is converted.
      over = read > 0 || !heard || !decoder->Rewind();
      heard = false;
      if (over) SDL_AudioStreamFlush(converter.get());
    }
  }

  std::unique_ptr<SoundDecoder> decoder;
  Converter converter{nullptr, SDL_FreeAudioStream};
  std::vector<uint8_t> block = std::vector<uint8_t>(kReadBytes);
  float volume = 1;
  /// Without a converter, the bytes of `block` read ahead, and the first that is not played yet.
  size_t ahead = 0, next = 0;
  /// Samples were read since the start.
  bool heard = false;
  bool over = false;
};

/// What a device plays: the music, or the effects.
enum Part : uint8_t { kMusicPart, kEffectsPart };
constexpr Part kParts[] = {kMusicPart, kEffectsPart};

/// One of the speaker's devices.
struct Output {
  int blockFrames = 0;
  /// 0 while closed.
  SDL_AudioDeviceID device = 0;
  /// The device's thread's own, but for the closer's look under the device's lock.
  int quietFrames = 0;
  std::vector<float> mixed;
  std::vector<int16_t> musicSamples;
};
using Outputs = std::array<Output, 2>;

/// Holds off the threads of the open devices, which mix.
class DeviceLock {
 public:
  explicit DeviceLock(const Outputs& outputs) {
    for (const Part part : kParts) {
      locked_[part] = outputs[part].device;
      if (locked_[part] != 0) SDL_LockAudioDevice(locked_[part]);
    }
  }
  ~DeviceLock() {
    for (auto device = locked_.rbegin(); device != locked_.rend(); ++device) {
      if (*device != 0) SDL_UnlockAudioDevice(*device);
    }
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  std::array<SDL_AudioDeviceID, 2> locked_{};
};

/// Effects are decoded whole when first played and mixed into one of the channels; one loop at a time is music.
/// The music and the effects play on two devices, so that the music alone is mixed in long blocks while an effect
/// still starts within a short one; the system mixes the two. What a device's thread reads changes only under the
/// locks of the open devices, and those threads call nothing of the game.
/// A device is open only while it plays, and a little after: a thread of the speaker's own closes it once its mixer has
/// been quiet for long enough, and the next sound opens it again.
class DeviceSpeaker final : public Speaker {
 public:
  ~DeviceSpeaker() override {
    if (closer_.joinable()) {
      {
        const std::scoped_lock guard(opening_);
        ending_ = true;
        quiet_ = true;
      }
      quiet_.notify_one();
      closer_.join();
    }
    for (Output& output : outputs_) {
      if (output.device != 0) SDL_CloseAudioDevice(std::exchange(output.device, 0));
    }
    if (available_.value_or(false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  /// Pauses the devices for good, and ends the closer.
  void Leave() {
    {
      const std::scoped_lock guard(opening_);
      ending_ = true;
      quiet_ = true;
      for (const Output& output : outputs_) {
        if (output.device != 0) SDL_PauseAudioDevice(output.device, 1);
      }
    }
    quiet_.notify_one();
  }

  Voice Play(const SoundClip& clip, float volume, bool loop) override {
    const std::scoped_lock guard(opening_);
    if (!clip || available_ == false || ending_) return 0;
    // What is to play is read before its device opens, which then starts at once.
    const bool asMusic = loop && !music_;
    std::unique_ptr<Music> music = asMusic ? Streamed(clip, volume) : nullptr;
    const std::shared_ptr<const Samples> samples = asMusic ? nullptr : EffectOf(clip);
    const Part part = asMusic ? kMusicPart : kEffectsPart;
    if ((!music && !samples) || !Open(part)) return 0;
    Voice voice = 0;
    {
      const DeviceLock lock(outputs_);
      if (music) {
        music_ = std::move(music);
        voice = musicVoice_ = ++lastVoice_;
      } else if (const auto free = std::ranges::find_if(channels_, std::not_fn(&Channel::IsPlaying));
                 free != channels_.end()) {
        *free = {.voice = ++lastVoice_, .samples = samples, .loop = loop, .volume = Loudness(volume)};
        voice = free->voice;
      }
    }
    SDL_PauseAudioDevice(outputs_[carriers_[part]].device, 0);
    return voice;
  }

  void Stop(Voice voice) override {
    std::unique_ptr<Music> stopped;
    const std::scoped_lock guard(opening_);
    const DeviceLock lock(outputs_);
    if (IsMusic(voice)) stopped = std::move(music_);
    if (const auto channel = ChannelOf(voice)) channels_[*channel].samples.reset();
  }

  void SetVolume(Voice voice, float volume) override {
    const std::scoped_lock guard(opening_);
    const DeviceLock lock(outputs_);
    if (IsMusic(voice)) music_->volume = Loudness(volume);
    if (const auto channel = ChannelOf(voice)) channels_[*channel].volume = Loudness(volume);
  }

  bool IsPlaying(Voice voice) const override {
    const std::scoped_lock guard(opening_);
    const DeviceLock lock(outputs_);
    const auto channel = ChannelOf(voice);
    return IsMusic(voice) || (channel && channels_[*channel].IsPlaying());
  }

 private:
  /// Makes sure that a device plays `part`: its own, opened paused, unless one already does. When its own does not
  /// open while the other part's is open, that one plays both until it closes, as a device that only one program may
  /// use at a time needs (the effects then as late as the music's blocks). False when no device can, which is said
  /// once.
  bool Open(Part part) {
    if (outputs_[carriers_[part]].device != 0) return true;
    if (available_ == false) return false;
    // A device that closes gives back what it carried, so the part's own device is the one that is closed here.
    Output& own = outputs_[part];
    std::string error;
    if (!available_ && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
    } else {
      SDL_AudioSpec wanted{.freq = kRate,
                           .format = AUDIO_S16SYS,
                           .channels = 2,
                           .samples = static_cast<Uint16>(own.blockFrames),
                           .callback = part == kMusicPart ? &Mix<kMusicPart> : &Mix<kEffectsPart>,
                           .userdata = this};
      own.mixed.reserve(2 * own.blockFrames);
      own.quietFrames = 0;
      // SDL converts to whatever the device takes.
      own.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
      if (own.device == 0) error = SDL_GetError();
      if (own.device == 0 && !available_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const Part other = part == kMusicPart ? kEffectsPart : kMusicPart;
    if (own.device == 0 && outputs_[other].device != 0) {
      const DeviceLock lock(outputs_);
      carriers_[part] = other;
      return true;
    }
    if (own.device != 0 && !closer_.joinable()) closer_ = std::thread([this] { CloseWhenQuiet(); });
    if (own.device == 0 && !available_) LogInfo("No sound device ({}): the game is silent.", error);
    if (own.device == 0 && available_ && !std::exchange(warnedReopening_, true)) {
      LogWarning("The sound device did not open again ({}): the sounds are silent until it does.", error);
    }
    // A device that opened once and not again is the system's passing trouble: the next sound tries again.
    if (!available_) available_ = own.device != 0;
    return own.device != 0;
  }

  /// On the closer's thread, which sleeps until a mixer says that it has been quiet. A device's thread may be asleep
  /// for a whole block, which closing it waits for: the game's sounds are not held up meanwhile.
  void CloseWhenQuiet() {
    for (;;) {
      quiet_.wait(false);
      std::array<SDL_AudioDeviceID, 2> closing{};
      {
        const std::scoped_lock guard(opening_);
        if (ending_) return;
        quiet_ = false;
        {
          const DeviceLock lock(outputs_);
          for (const Part part : kParts) {
            Output& output = outputs_[part];
            if (output.device == 0 || output.quietFrames < kQuietFrames || IsSounding(part)) continue;
            closing[part] = std::exchange(output.device, 0);
            for (const Part carried : kParts) {
              if (carriers_[carried] == part) carriers_[carried] = carried;
            }
          }
        }
        // Paused, a device calls its mixer no more, so it can close once nothing waits for this lock.
        for (const SDL_AudioDeviceID device : closing) {
          if (device != 0) SDL_PauseAudioDevice(device, 1);
        }
      }
      for (const SDL_AudioDeviceID device : closing) {
        if (device != 0) SDL_CloseAudioDevice(device);
      }
    }
  }

  /// The music of a clip, ready to play; null when it cannot be read, which is logged.
  static std::unique_ptr<Music> Streamed(const SoundClip& clip, float volume) {
    std::string error;
    auto music = std::make_unique<Music>();
    music->decoder = SoundDecoder::Open(clip.GetSource(), error);
    const bool direct = music->decoder && Music::IsDirect(music->decoder->GetFormat());
    if (direct) music->block.resize(kMusicBlockFrames * music->decoder->GetFormat().FrameBytes());
    if (music->decoder && !direct) music->converter = ConverterFrom(music->decoder->GetFormat());
    if (music->decoder && !direct && !music->converter) error = SDL_GetError();
    if (!direct && !music->converter) {
      LogWarning("Cannot play {}: {}", clip.Name(), error);
      return nullptr;
    }
    music->volume = Loudness(volume);
    return music;
  }

  std::shared_ptr<const Samples> EffectOf(const SoundClip& clip) {
    std::erase_if(effects_, [](const auto& entry) { return entry.first.use_count() == 1; });
    const auto [entry, added] = effects_.try_emplace(clip.GetSource());
    std::string error;
    if (added) entry->second = DecodeWhole(clip, error);
    if (added && !entry->second) LogWarning("Cannot play {}: {}", clip.Name(), error);
    return entry->second;
  }

  bool IsMusic(Voice voice) const { return music_ && voice == musicVoice_; }

  /// Whether the device of `output` has something to play; under its lock.
  bool IsSounding(Part output) const {
    return (carriers_[kMusicPart] == output && music_) ||
           (carriers_[kEffectsPart] == output && std::ranges::any_of(channels_, &Channel::IsPlaying));
  }

  std::optional<size_t> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    if (voice == 0 || found == channels_.end()) return {};
    return found - channels_.begin();
  }

  /// On the thread of the device of `output`.
  template <Part output>
  static void Mix(void* self, Uint8* out, int bytes) {
    static_cast<DeviceSpeaker*>(self)->MixInto(output, out, bytes);
  }

  void MixInto(Part part, Uint8* out, int bytes) {
    Output& output = outputs_[part];
    const bool music = carriers_[kMusicPart] == part && music_;
    const bool effects = carriers_[kEffectsPart] == part && std::ranges::any_of(channels_, &Channel::IsPlaying);
    const int wasQuiet = output.quietFrames;
    output.quietFrames = music || effects ? 0 : std::min(wasQuiet + bytes / 4, kQuietFrames);
    if (wasQuiet < kQuietFrames && output.quietFrames == kQuietFrames) {
      quiet_ = true;
      quiet_.notify_one();
    }
    auto* samples = reinterpret_cast<int16_t*>(out);
    if (!effects) {
      // The music alone, the usual block, goes straight to the device: there is nothing to add it to.
      const int got = music ? music_->Read(out, bytes) : 0;
      if (music && music_->volume < 1) {
        for (int i = 0; i < got / 2; ++i) samples[i] = static_cast<int16_t>(music_->volume * samples[i]);
      }
      std::memset(out + got, 0, bytes - got);
      return;
    }
    const size_t count = bytes / sizeof(int16_t);
    output.mixed.assign(count, 0.0f);
    for (Channel& channel : channels_) {
      for (size_t i = 0; i < count && channel.IsPlaying(); ++i) {
        output.mixed[i] += channel.volume * (*channel.samples)[channel.next];
        if (++channel.next == channel.samples->size() && channel.loop) channel.next = 0;
      }
    }
    if (music) {
      output.musicSamples.resize(count);
      const int got = music_->Read(reinterpret_cast<Uint8*>(output.musicSamples.data()), bytes);
      for (int i = 0; i < got / 2; ++i) output.mixed[i] += music_->volume * output.musicSamples[i];
    }
    for (size_t i = 0; i < count; ++i) {
      samples[i] = static_cast<int16_t>(std::clamp(output.mixed[i], -32768.0f, 32767.0f));
    }
  }

  /// Whether the machine has a sound device; unknown until the first sound.
  std::optional<bool> available_;
  /// Opening and closing the devices, and every call of the game, which may open one.
  mutable std::mutex opening_;
  Outputs outputs_{Output{.blockFrames = kMusicBlockFrames}, Output{.blockFrames = kEffectsBlockFrames}};
  /// The output that plays each part: its own, unless that did not open.
  std::array<Part, 2> carriers_{kMusicPart, kEffectsPart};
  bool warnedReopening_ = false;
  Voice lastVoice_ = 0;
  std::array<Channel, kChannels> channels_;
  std::map<std::shared_ptr<const SoundClip::Source>, std::shared_ptr<const Samples>> effects_;
  std::unique_ptr<Music> music_;
  Voice musicVoice_ = 0;
  /// Set by a mixer once it has been quiet for long enough, and by the end.
  std::atomic<bool> quiet_ = false;
  /// Under `opening_`.
  bool ending_ = false;
  std::thread closer_;
};

}  // namespace

std::unique_ptr<Speaker> MakeDeviceSpeaker() { return std::make_unique<DeviceSpeaker>(); }

void LeaveToTheSystem(std::unique_ptr<Speaker> speaker) {
  auto* device = dynamic_cast<DeviceSpeaker*>(speaker.get());
  if (!device) return;
  device->Leave();
  // Reachable to the end, so that it is not taken for a leak.
  static auto* const left = new std::vector<std::unique_ptr<Speaker>>();
  left->push_back(std::move(speaker));
}

}  // namespace zedivi::inline engine
