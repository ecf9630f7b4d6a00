#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <thread>

#include "engine/host/device_speaker.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using SoundTest = EngineTest;

/// A tone of half the full scale, with `channels` samples in each frame.
std::vector<float> Tone(double seconds, int rate, int channels, double hertz) {
  std::vector<float> samples;
  for (int frame = 0; frame < static_cast<int>(seconds * rate); ++frame) {
    samples.insert(samples.end(), channels, 0.5f * std::sin(2 * std::numbers::pi * hertz * frame / rate));
  }
  return samples;
}

void Append(std::vector<uint8_t>& bytes, std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

void AppendLittle(std::vector<uint8_t>& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(value >> 8 * i & 0xFF);
}

/// A WAV file of 16-bit samples; `dataSize` may claim another length than the samples'.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate, int channels,
                               std::optional<uint32_t> dataSize = {}) {
  std::vector<uint8_t> bytes;
  Append(bytes, "RIFF");
  AppendLittle(bytes, 36 + 2 * samples.size(), 4);
  Append(bytes, "WAVEfmt ");
  const std::pair<int, int> fields[] = {{16, 4},           {1, 2}, {channels, 2}, {rate, 4}, {2 * channels * rate, 4},
                                        {2 * channels, 2}, {16, 2}};
  for (const auto [value, size] : fields) AppendLittle(bytes, value, size);
  Append(bytes, "data");
  AppendLittle(bytes, dataSize.value_or(2 * samples.size()), 4);
  for (const float sample : samples) AppendLittle(bytes, static_cast<int16_t>(sample * 32767), 2);
  return bytes;
}

/// An Ogg Vorbis file, as an encoder would write it.
std::vector<uint8_t> EncodeOgg(const std::vector<float>& samples, int rate, int channels) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, channels, rate, 0.5f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state state;
  vorbis_analysis_init(&state, &info);
  vorbis_block block;
  vorbis_block_init(&state, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::vector<uint8_t> bytes;
  const auto writePages = [&](int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next(&stream, &page);) {
      bytes.insert(bytes.end(), page.header, page.header + page.header_len);
      bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    }
  };
  ogg_packet headers[3];
  vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
  writePages(ogg_stream_flush);

  const int frames = static_cast<int>(samples.size()) / channels;
  float** buffer = vorbis_analysis_buffer(&state, frames);
  for (int frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel) buffer[channel][frame] = samples[frame * channels + channel];
  }
  vorbis_analysis_wrote(&state, frames);
  vorbis_analysis_wrote(&state, 0);
  while (vorbis_analysis_blockout(&state, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet);) {
      ogg_stream_packetin(&stream, &packet);
      writePages(ogg_stream_pageout);
    }
  }
  writePages(ogg_stream_flush);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&state);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}

struct Stretch {
  size_t frames = 0;
  int peak = 0;
};

/// The stretches of sound in 16-bit stereo, parted by at least 10 ms of silence.
std::vector<Stretch> RunsOfSound(std::span<const uint8_t> bytes) {
  constexpr size_t kQuiet = 441;
  std::vector<Stretch> runs;
  size_t quiet = kQuiet;
  for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
    int16_t frame[2];
    std::memcpy(frame, bytes.data() + at, sizeof frame);
    const int loudness = std::max(std::abs(frame[0]), std::abs(frame[1]));
    if (loudness <= 64) {
      ++quiet;
      continue;
    }
    if (quiet >= kQuiet) runs.emplace_back();
    runs.back().frames += quiet < kQuiet ? quiet + 1 : 1;
    runs.back().peak = std::max(runs.back().peak, loudness);
    quiet = 0;
  }
  return runs;
}

/// The sound that the disk driver writes, one file for each device, chosen when it opens.
class Heard {
 public:
  explicit Heard(std::filesystem::path file) : file_(std::move(file)) {}

  /// The next device to open writes here, a block every `delay` milliseconds, or in real time.
  void Next(std::optional<int> delay = {}) const {
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    delay ? setenv("SDL_DISKAUDIODELAY", std::to_string(*delay).c_str(), 1) : unsetenv("SDL_DISKAUDIODELAY");
  }
  uintmax_t Size() const { return FileExists(file_) ? file_size(file_) : 0; }
  /// Waits until the device has written `seconds` more of sound.
  void Wait(double seconds) const {
    const auto until = Size() + static_cast<uintmax_t>(seconds * 44100) * 4;
    for (int tries = 0; Size() < until && tries < 1000; ++tries) std::this_thread::sleep_for(10ms);
  }
  /// Waits until the last whole block of `blockFrames` that the device has written is silent, or has some sound.
  void WaitForBlock(int blockFrames, bool silent) const {
    const size_t blockBytes = static_cast<size_t>(blockFrames) * 4;
    for (int tries = 0; tries < 1000; ++tries) {
      const std::vector<uint8_t> bytes = FileExists(file_) ? Bytes() : std::vector<uint8_t>{};
      const size_t whole = bytes.size() / blockBytes * blockBytes;
      if (whole > 0 && silent == std::ranges::all_of(std::span(bytes).subspan(whole - blockBytes, blockBytes),
                                                     [](uint8_t byte) { return byte == 0; })) {
        return;
      }
      std::this_thread::sleep_for(10ms);
    }
  }
  std::vector<uint8_t> Bytes() const { return ReadFile(file_); }

 private:
  std::filesystem::path file_;
};

/// Frames of 16-bit stereo, left and right in turn.
std::vector<int16_t> Samples(std::span<const uint8_t> bytes) {
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

/// The samples of a mono WAV as `EncodeWav` writes it.
std::vector<int16_t> MonoSamples(const std::vector<uint8_t>& wav) { return Samples(std::span(wav).subspan(44)); }

/// The frames before the first sound.
size_t LeadingSilence(const std::vector<int16_t>& samples) {
  const auto first = std::ranges::find_if(samples, [](int16_t sample) { return sample != 0; });
  return (first - samples.begin()) / 2;
}

TEST_F(SoundTest, TheDeviceHearsEffectsAndLoopedMusicOfBothFormats) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  const Heard effects(home.Path() / "effects.raw"), music(home.Path() / "music.raw");
  // Another rate, and another number of channels, than the device's.
  const SoundClip wav = SoundClip::Decode(EncodeWav(Tone(0.2, 22050, 1, 440), 22050, 1), "wav");
  const SoundClip ogg = SoundClip::Decode(EncodeOgg(Tone(0.2, 48000, 2, 660), 48000, 2), "ogg");
  // The device's own rate and samples, which are played as they are.
  const SoundClip same = SoundClip::Decode(EncodeWav(Tone(0.2, 44100, 1, 550), 44100, 1), "same");
  {
    const auto speaker = MakeDeviceSpeaker();
    effects.Next();
    ASSERT_NE(speaker->Play(wav, 0, false), 0u) << "opens the device";
    effects.Wait(0.3);
    for (const auto& [clip, volume] : {std::pair{wav, 1.0f}, std::pair{ogg, 0.5f}}) {
      const Voice effect = speaker->Play(clip, volume, false);
      EXPECT_TRUE(speaker->IsPlaying(effect));
      for (int tries = 0; speaker->IsPlaying(effect) && tries < 1000; ++tries) std::this_thread::sleep_for(10ms);
      EXPECT_FALSE(speaker->IsPlaying(effect)) << clip.Name();
      effects.Wait(0.1);
    }
    // Five times faster than it is heard, and still within the quiet that would close the device between clips.
    music.Next(kMusicBlockFrames * 1000 / 44100 / 5);
    for (const SoundClip& clip : {wav, ogg, same}) {
      const Voice voice = speaker->Play(clip, 0, true);
      speaker->SetVolume(voice, clip == ogg ? 0.25f : 1);
      // A block of the clip, not the one of silence that SDL may write as the device opens, and then a block of
      // silence between two clips, however late this thread wakes.
      music.WaitForBlock(kMusicBlockFrames, false);
      EXPECT_TRUE(speaker->IsPlaying(voice)) << clip.Name();
      speaker->Stop(voice);
      EXPECT_FALSE(speaker->IsPlaying(voice));
      music.WaitForBlock(kMusicBlockFrames, true);
    }
  }
  const auto effectRuns = RunsOfSound(effects.Bytes());
  ASSERT_EQ(effectRuns.size(), 2u);
  for (const Stretch& effect : effectRuns) EXPECT_NEAR(effect.frames, 0.2 * 44100, 0.02 * 44100);
  EXPECT_NEAR(effectRuns[0].peak, 16384, 400);
  EXPECT_NEAR(effectRuns[1].peak, 16384 * 0.5, 800);
  const auto musicRuns = RunsOfSound(music.Bytes());
  ASSERT_EQ(musicRuns.size(), 3u);
  for (const Stretch& run : musicRuns) EXPECT_GT(run.frames, 0.4 * 44100) << "longer than the clip";
  EXPECT_NEAR(musicRuns[0].peak, 16384, 400);
  EXPECT_NEAR(musicRuns[1].peak, 16384 * 0.25, 400);
  // Each device was fed whole blocks of its own size.
  EXPECT_EQ(effects.Size() % (kEffectsBlockFrames * 4), 0u);
  EXPECT_EQ(music.Size() % (kMusicBlockFrames * 4), 0u);
  EXPECT_GT(music.Size(), 0u);
}

// The music alone goes in long blocks on a device of its own; an effect over it opens the effects' device, which
// starts it within a short block, and the music plays on, sample for sample. Where that device does not open, the
// effect is mixed into the music's.
TEST_F(SoundTest, AnEffectOverTheMusicStartsWithinAShortBlockAndTheMusicPlaysOnWhole) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  const std::vector<uint8_t> musicBytes = EncodeWav(Tone(0.3, 44100, 1, 550), 44100, 1);
  const SoundClip musicClip = SoundClip::Decode(musicBytes, "music");
  const SoundClip effectClip = SoundClip::Decode(EncodeWav(Tone(0.05, 44100, 2, 1000), 44100, 2), "effect");
  const std::vector<int16_t> clip = MonoSamples(musicBytes);
  for (const bool effectsDeviceOpens : {true, false}) {
    SCOPED_TRACE(effectsDeviceOpens ? "on its own device" : "on the music's device");
    const Heard music(home.Path() / "music.raw");
    // A folder is no file that the disk driver can write.
    const Heard effects(effectsDeviceOpens ? home.Path() / "effects.raw" : home.Path());
    {
      const auto speaker = MakeDeviceSpeaker();
      music.Next(kMusicBlockFrames * 1000 / 44100 / 5);
      const Voice voice = speaker->Play(musicClip, 1, true);
      music.Wait(0.1);
      effects.Next(1);
      const Voice effect = speaker->Play(effectClip, 1, false);
      ASSERT_NE(effect, 0u);
      for (int tries = 0; speaker->IsPlaying(effect) && tries < 1000; ++tries) std::this_thread::sleep_for(10ms);
      music.Wait(1);
      speaker->Stop(voice);
    }
    // The music starts with a block, the first or, if SDL wrote one of silence before it started, the second, and
    // stops with one.
    const std::vector<int16_t> played = Samples(music.Bytes());
    const size_t start = LeadingSilence(played) / kMusicBlockFrames * kMusicBlockFrames;
    EXPECT_LE(start, static_cast<size_t>(kMusicBlockFrames));
    const size_t end = played.size() / 2 - LeadingSilence({played.rbegin(), played.rend()});
    EXPECT_GE(end - start, 3u * kMusicBlockFrames / 2) << "it played for a while";
    // The frames where the music's file is not the clip, looped, on both sides.
    std::vector<size_t> other;
    for (size_t frame = start; frame < end; ++frame) {
      const int16_t expected = clip[(frame - start) % clip.size()];
      if (played[2 * frame] != expected || played[2 * frame + 1] != expected) other.push_back(frame);
    }
    if (effectsDeviceOpens) {
      EXPECT_THAT(other, testing::IsEmpty());
      const std::vector<uint8_t> heard = effects.Bytes();
      const auto runs = RunsOfSound(heard);
      ASSERT_EQ(runs.size(), 1u);
      EXPECT_NEAR(runs[0].frames, 0.05 * 44100, 10);
      EXPECT_LE(LeadingSilence(Samples(heard)), static_cast<size_t>(kEffectsBlockFrames) + 1);
    } else {
      ASSERT_FALSE(other.empty()) << "the effect is heard with the music";
      EXPECT_NEAR(other.back() - other.front(), 0.05 * 44100, 10);
      EXPECT_FALSE(WasLogged("did not open")) << "nothing is silent";
    }
  }
}

TEST_F(SoundTest, TheDeviceClosesOnceQuietAndOpensAgainWithTheWholeOfTheNextSound) {
  const auto heard = home.Path() / "heard.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
  // Each block is written a millisecond after the one before, so the quiet that closes the device passes at once.
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  const Subscription restored([] { unsetenv("SDL_DISKAUDIODELAY"); });
  const auto size = [&] { return FileExists(heard) ? file_size(heard) : 0; };
  // Waits until the device has written nothing for a tenth of a second, which it does only once closed.
  const auto waitForClosing = [&] {
    for (uintmax_t last = size() + 1, tries = 0; size() != last && tries < 100; ++tries) {
      last = size();
      std::this_thread::sleep_for(100ms);
    }
  };
  const SoundClip clip = SoundClip::Decode(EncodeWav(Tone(0.05, 44100, 2, 440), 44100, 2), "tone");
  const auto speaker = MakeDeviceSpeaker();
  for (const char* time : {"first", "second"}) {
    SCOPED_TRACE(time);
    const Voice voice = speaker->Play(clip, 1, false);
    ASSERT_NE(voice, 0u);
    waitForClosing();
    EXPECT_FALSE(speaker->IsPlaying(voice));
    // The device's file starts afresh at each opening: the tone is all of it, whole, and starts in the first blocks.
    // SDL writes silence while the device opens paused, here a block each millisecond, so that a busy machine may see
    // a few of them before the tone.
    const std::vector<uint8_t> bytes = ReadFile(heard);
    const std::vector<Stretch> runs = RunsOfSound(bytes);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].frames, 0.05 * 44100, 10);
    size_t start = 0;
    while (start + 4 <= bytes.size() &&
           std::ranges::all_of(std::span(bytes).subspan(start, 4), [](uint8_t byte) { return byte == 0; })) {
      start += 4;
    }
    EXPECT_LE(start / 4, 4 * 2048u + 1);
    // What follows the tone is silence, then nothing at all.
    EXPECT_GT(bytes.size(), (2 * 2048 + 0.05 * 44100) * 4);
    EXPECT_LT(bytes.size(), 100 * 2048 * 4);
  }
}

// Closing the music's device waits for its thread, which sleeps for blocks of its length: the game's next sounds do
// not wait with it.
TEST_F(SoundTest, TheMusicsDeviceClosesOnceQuietWithoutHoldingUpTheNextSounds) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  const Heard music(home.Path() / "music.raw"), effects(home.Path() / "effects.raw");
  const SoundClip clip = SoundClip::Decode(EncodeWav(Tone(0.2, 44100, 1, 440), 44100, 1), "tone");
  const auto speaker = MakeDeviceSpeaker();
  music.Next(1);
  const Voice voice = speaker->Play(clip, 1, true);
  music.Wait(1);
  effects.Next(1);
  speaker->Stop(voice);
  // Sounds are played and looked at while the device has written nothing for a tenth of a second, which it does only
  // once closing, and for a second more.
  auto longest = 0ms;
  const auto timed = [&](const auto& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    longest = std::max(longest,
                       std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
  };
  auto last = music.Size();
  auto quietSince = std::chrono::steady_clock::now();
  for (int tries = 0; std::chrono::steady_clock::now() - quietSince < 1100ms && tries < 2000; ++tries) {
    std::this_thread::sleep_for(5ms);
    timed([&] { speaker->Play(clip, 0, false); });
    timed([&] { (void)speaker->IsPlaying(voice); });
    if (const auto size = music.Size(); size != last) {
      last = size;
      quietSince = std::chrono::steady_clock::now();
    }
  }
  EXPECT_GE(std::chrono::steady_clock::now() - quietSince, 1100ms) << "the device closed";
  EXPECT_LT(longest, 100ms);
  EXPECT_NE(speaker->Play(clip, 1, true), 0u) << "it opens again";
}

TEST_F(SoundTest, DamagedClipsAreRefusedOrPlayWhatCanBeRead) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::vector<uint8_t> wav = EncodeWav(Tone(0.1, 8000, 1, 440), 8000, 1);
  const std::vector<uint8_t> ogg = EncodeOgg(Tone(0.5, 8000, 1, 440), 8000, 1);
  const auto changed = [](std::vector<uint8_t> bytes, size_t at, std::string_view with) {
    std::memcpy(bytes.data() + at, with.data(), with.size());
    return bytes;
  };
  const auto cut = [](const std::vector<uint8_t>& bytes, size_t size) {
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + size);
  };
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool plays;
  } cases[] = {
      {"a bare header", cut(wav, 12), false},
      {"another kind of file", changed(wav, 8, "WAVX"), false},
      {"samples before their format", changed(wav, 12, "data"), false},
      {"24-bit samples", changed(wav, 34, "\x18"), false},
      {"no channels", changed(wav, 22, std::string_view("\0", 1)), false},
      {"sixteen million samples a second", changed(wav, 24, std::string_view("\x40\xE1\xF6\0", 4)), false},
      {"one sample a second", changed(wav, 24, std::string_view("\x01\0\0\0", 4)), false},
      {"a frame that the device's rate turns into none", EncodeWav({0, 0.05f}, 270144, 2), true},
      {"a format longer than the file", changed(wav, 16, "\xF0\xFF\xFF\xFF"), false},
      {"a length left open", EncodeWav(Tone(0.1, 8000, 1, 440), 8000, 1, 0xFFFFFFFF), true},
      {"cut samples", cut(wav, 100), true},
      {"damaged Ogg headers", changed(ogg, 4, "garbage"), false},
      {"cut Ogg headers", cut(ogg, 60), false},
      {"cut Ogg samples", cut(ogg, ogg.size() - 100), true},
  };
  const auto speaker = MakeDeviceSpeaker();
  for (const auto& [name, bytes, plays] : cases) {
    const SoundClip clip = SoundClip::Decode(bytes, "damaged");
    for (const bool loop : {true, false}) {
      const Voice voice = speaker->Play(clip, 1, loop);
      EXPECT_EQ(voice != 0, plays) << name << (loop ? ", as music" : ", as an effect");
      speaker->Stop(voice);
    }
  }
  EXPECT_TRUE(WasLogged("Cannot play damaged"));
}

// A long headless run plays sounds by the ten thousand: the silent speaker keeps the newest, in order.
TEST(SilentSpeakerTest, KeepsABoundedRecordOfTheNewestSounds) {
  SilentSpeaker speaker;
  const auto play = [&](int index) { speaker.Play(SoundClip({.name = std::to_string(index)}), 1, false); };
  speaker.Play(SoundClip({.name = "muted"}), 0, false);
  const int plays = 3 * static_cast<int>(SilentSpeaker::kKeptPlayed);
  for (int index = 0; index < plays; ++index) play(index);
  EXPECT_LE(speaker.played.size(), SilentSpeaker::kKeptPlayed);
  EXPECT_GE(speaker.played.size(), SilentSpeaker::kKeptPlayed / 2);
  for (size_t i = 0; i < speaker.played.size(); ++i) {
    ASSERT_EQ(speaker.played[i], std::to_string(plays - speaker.played.size() + i)) << i;
  }
}

}  // namespace
}  // namespace zedivi
