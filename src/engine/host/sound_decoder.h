#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/sound.h"

namespace zedivi::inline engine {

/// Reads the samples of a WAV or Ogg Vorbis clip from its start, a block at a time, so that a long one is never held
/// whole.
class SoundDecoder {
 public:
  /// How the samples are laid out: an SDL audio format, and frames of `channels` samples, `rate` a second.
  struct Format {
    uint16_t sdlFormat = 0;
    int channels = 0;
    int rate = 0;
    int FrameBytes() const { return channels * (sdlFormat & 0xFF) / 8; }
  };

  /// Null, with `error` saying why, when the clip is neither a WAV of plain or float samples nor an Ogg Vorbis, or
  /// cannot be read.
  static std::unique_ptr<SoundDecoder> Open(std::shared_ptr<const SoundClip::Source> source, std::string& error);

  virtual ~SoundDecoder() = default;

  const Format& GetFormat() const { return format_; }
  /// Fills the start of `out` with whole frames and returns how many bytes; 0 at the end, or where the data is damaged.
  virtual size_t Read(std::span<uint8_t> out) = 0;
  /// Goes back to the first sample; false if it cannot.
  virtual bool Rewind() = 0;

 protected:
  Format format_;

 private:
  /// Outlives the reading of its bytes.
  std::shared_ptr<const SoundClip::Source> source_;
};

}  // namespace zedivi::inline engine
