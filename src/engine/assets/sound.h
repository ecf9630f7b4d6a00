#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zedivi::inline engine {

/// A handle to a sound, decoded when it is first played. Copies compare equal.
class SoundClip {
 public:
  /// Either a file or bytes.
  struct Source {
    std::string name;
    std::filesystem::path file;
    std::vector<uint8_t> bytes;
  };

  SoundClip() = default;
  explicit SoundClip(Source source) : source_(std::make_shared<Source>(std::move(source))) {}

  /// From the bytes of a WAV or Ogg file; empty when they are neither.
  static SoundClip Decode(std::vector<uint8_t> bytes, std::string name = {});

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const SoundClip&) const = default;

  std::string Name() const { return source_ ? source_->name : std::string(); }
  const std::shared_ptr<const Source>& GetSource() const { return source_; }

 private:
  std::shared_ptr<const Source> source_;
};

/// The game's own sound `sounds/<name>.wav`, the same one each time. A missing one is logged as an error, and empty.
SoundClip LoadSound(std::string_view name);
/// As `LoadSound`, for a name that may well not exist: nothing is logged.
SoundClip FindSound(std::string_view name);

/// One playing of a clip; 0 is none.
using Voice = uint64_t;

/// Where sounds go.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual Voice Play(const SoundClip& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
};

/// Makes no sound, and notes what was played. A loop lasts until it is stopped, and any other sound ends at once.
class SilentSpeaker final : public Speaker {
 public:
  Voice Play(const SoundClip& clip, float volume, bool loop) override;
  void Stop(Voice voice) override { std::erase(loops_, voice); }
  void SetVolume(Voice, float) override {}
  bool IsPlaying(Voice voice) const override;

  /// The names of the newest clips started with some volume, in order: once there are `kKeptPlayed`, the oldest half
  /// goes, so that a long run keeps a bounded record.
  std::vector<std::string> played;
  static constexpr size_t kKeptPlayed = 4'096;

 private:
  Voice lastVoice_ = 0;
  std::vector<Voice> loops_;
};

}  // namespace zedivi::inline engine
