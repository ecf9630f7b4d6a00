/*
 * Turns a WAV or Ogg Vorbis clip, held in memory or in a file, into raw samples that the caller
 * pulls block by block. `Open` chooses a decoder by the first four bytes and hands it the stream;
 * the decoder's `Start` must then succeed, filling in `format_`, before any samples are read. From
 * there on the stream's position is part of the decoder's state, which `Read` moves on and
 * `Rewind` sets back. Both decoders answer 0 once nothing more can be had.
 */
#include "engine/host/sound_decoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/assets/sdl_support.h"

namespace zedivi::inline engine {
namespace {

using Stream = SdlOwner<SDL_RWops>;

/// The sample rates of real sounds. Beyond them the device's converter fails inside SDL (sixteen million a second) or
/// asks for gigabytes (one a second turns 6 kB of samples into 2 GB at the device's rate).
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;

// A clip with no bytes in memory is read from its file. SDL does not copy the bytes it is given,
// so they must outlive the stream.
Stream OpenStream(const SoundClip::Source& source) {
  SDL_RWops* stream = source.bytes.empty()
                          ? SDL_RWFromFile(source.file.c_str(), "rb")
                          : SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
  return {stream, [](SDL_RWops* stream) { SDL_RWclose(stream); }};
}

// Built from single bytes, so the machine's own byte order does not matter: 0x44 0xAC gives
// 0xAC44, or 44100.
uint16_t Little16(const uint8_t* at) { return at[0] | at[1] << 8; }
// The upper half is widened first, since shifting a promoted `int` could run into its sign bit.
uint32_t Little32(const uint8_t* at) { return Little16(at) | uint32_t{Little16(at + 2)} << 16; }

class WavDecoder final : public SoundDecoder {
 public:
  explicit WavDecoder(Stream stream) : stream_(std::move(stream)) {}

  /// Reads up to the samples; what is wrong, if anything.
  std::string Start() {
    uint8_t header[12];
    if (SDL_RWread(stream_.get(), header, sizeof header, 1) != 1 || std::memcmp(header + 8, "WAVE", 4) != 0) {
      return "not a WAV file";
    }
    for (uint8_t chunk[8]; SDL_RWread(stream_.get(), chunk, sizeof chunk, 1) == 1;) {
      const uint32_t size = Little32(chunk + 4);
      if (std::memcmp(chunk, "data", 4) == 0) {
        // `ReadFormat` refuses zero channels, so zero here means that no format has been read yet.
        if (format_.channels == 0) return "a WAV file whose samples come before their format";
        start_ = SDL_RWtell(stream_.get());
        size_ = left_ = size;
        return {};
      }
      if (std::memcmp(chunk, "fmt ", 4) == 0) {
        if (std::string error = ReadFormat(size); !error.empty()) return error;
      } else if (SDL_RWseek(stream_.get(), size + (size & 1), RW_SEEK_CUR) < 0) {
        break;
      }
    }
    return "a WAV file without samples";
  }

  size_t Read(std::span<uint8_t> out) override {
    const size_t frame = format_.FrameBytes();
    // Rounded down to whole frames: 16-bit stereo has frames of 4 bytes, so room for 4098 asks for
    // 4096.
    const size_t wanted = std::min<size_t>(left_, out.size() / frame * frame);
    if (wanted == 0) return 0;
    size_t read = SDL_RWread(stream_.get(), out.data(), 1, wanted);
    // A frame cut short at the end is dropped: with frames of 4 bytes, a last 6 bytes give 4, and
    // the next call gives 0.
    read -= read % frame;
    left_ -= read;
    return read;
  }

  bool Rewind() override {
    left_ = size_;
    return SDL_RWseek(stream_.get(), start_, RW_SEEK_SET) == start_;
  }

 private:
  std::string ReadFormat(uint32_t size) {
    uint8_t fields[40] = {};
    // At least 16 bytes are required and up to 40 are kept. The rest is skipped along with its
    // padding, which leaves the stream at the next chunk.
    const uint32_t kept = std::min<uint32_t>(size, sizeof fields);
    if (size < 16 || SDL_RWread(stream_.get(), fields, kept, 1) != 1 ||
        SDL_RWseek(stream_.get(), size - kept + (size & 1), RW_SEEK_CUR) < 0) {
      return "a WAV file with a damaged format";
    }
    uint16_t tag = Little16(fields);
    // The extensible format names the real one at the start of its sub-format.
    if (tag == 0xFFFE && size >= 40) tag = Little16(fields + 24);
    const int channels = Little16(fields + 2), frameBytes = Little16(fields + 12), bits = Little16(fields + 14);
    const uint32_t rate = Little32(fields + 4);
    // Tag 1 is integers and tag 3 floats. Samples of 8 bits are unsigned and wider integers
    // signed; 24-bit ones match nothing and are refused below.
    const uint16_t sdlFormat = tag == 1 && bits == 8    ? AUDIO_U8
                               : tag == 1 && bits == 16 ? AUDIO_S16LSB
                               : tag == 1 && bits == 32 ? AUDIO_S32LSB
                               : tag == 3 && bits == 32 ? AUDIO_F32LSB
                                                        : 0;
    // Frames must be packed, as 4 bytes for 16-bit stereo, because `Read` cuts by `FrameBytes` and
    // not by the file's own figure. The rate is checked before it is narrowed to `int`.
    if (sdlFormat == 0 || channels == 0 || rate == 0 || rate > INT_MAX || frameBytes != channels * bits / 8) {
      return "a WAV file whose samples are not 8, 16 or 32-bit integers or 32-bit floats";
    }
    format_ = {sdlFormat, channels, static_cast<int>(rate)};
    return {};
  }

  Stream stream_;
  Sint64 start_ = 0;
  uint32_t size_ = 0;
  uint32_t left_ = 0;
};

// vorbisfile passes its arguments in the order of `fread`, with the stream last.
size_t ReadStream(void* out, size_t size, size_t count, void* stream) {
  return SDL_RWread(static_cast<SDL_RWops*>(stream), out, size, count);
}

// SDL returns the new position, while vorbisfile expects the 0 or -1 of `fseek`.
int SeekStream(void* stream, ogg_int64_t offset, int whence) {
  return SDL_RWseek(static_cast<SDL_RWops*>(stream), offset, whence) < 0 ? -1 : 0;
}

long TellStream(void* stream) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(stream))); }

// `file_` refers to the SDL stream that `stream_` owns, so the destructor's body clears `file_`
// before the members are destroyed.
class VorbisDecoder final : public SoundDecoder {
 public:
  explicit VorbisDecoder(Stream stream) : stream_(std::move(stream)) {}
  ~VorbisDecoder() override {
    if (open_) ov_clear(&file_);
  }

  /// Reads the headers; what is wrong, if anything. The decoder must not move once started.
  std::string Start() {
    // With no close function given, `ov_clear` leaves the stream for `stream_` to close.
    const ov_callbacks callbacks{.read_func = ReadStream, .seek_func = SeekStream, .tell_func = TellStream};
    open_ = ov_open_callbacks(stream_.get(), &file_, nullptr, 0, callbacks) == 0;
    const vorbis_info* info = open_ ? ov_info(&file_, -1) : nullptr;
    if (!info || info->rate <= 0 || info->rate > INT_MAX) return "not an Ogg Vorbis file";
    format_ = {AUDIO_S16SYS, info->channels, static_cast<int>(info->rate)};
    return {};
  }

  size_t Read(std::span<uint8_t> out) override {
    const int size = static_cast<int>(std::min<size_t>(out.size(), INT_MAX));
    while (true) {
      int link = 0;
      // Asks for signed 16-bit samples in the machine's byte order, which must agree with the
      // `AUDIO_S16SYS` set in `Start`.
      const long read =
          ov_read(&file_, reinterpret_cast<char*>(out.data()), size, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &link);
      if (read == OV_HOLE) continue;  // Some pages were lost, and what follows them still plays.
      // The end (0) and errors other than a hole (negative) leave `info` null, and either one ends
      // the sound.
      const vorbis_info* info = read > 0 ? ov_info(&file_, link) : nullptr;
      // The later part of a chained stream may have another format: the sound ends there.
      if (!info || info->channels != format_.channels || info->rate != format_.rate) return 0;
      return static_cast<size_t>(read);
    }
  }

  bool Rewind() override { return ov_raw_seek(&file_, 0) == 0; }

 private:
  Stream stream_;
  OggVorbis_File file_{};
  bool open_ = false;
};

}  // namespace

std::unique_ptr<SoundDecoder> SoundDecoder::Open(std::shared_ptr<const SoundClip::Source> source, std::string& error) {
  Stream stream = OpenStream(*source);
  char magic[4] = {};
  // A seek returns the position reached, so anything but 0 is a failure. `Start` needs the stream
  // back at its first byte.
  if (!stream || SDL_RWread(stream.get(), magic, sizeof magic, 1) != 1 || SDL_RWseek(stream.get(), 0, RW_SEEK_SET)) {
    error = stream ? "an empty sound" : SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SoundDecoder> decoder;
  if (std::memcmp(magic, "RIFF", 4) == 0) {
    auto wav = std::make_unique<WavDecoder>(std::move(stream));
    error = wav->Start();
    decoder = std::move(wav);
  } else if (std::memcmp(magic, "OggS", 4) == 0) {
    auto vorbis = std::make_unique<VorbisDecoder>(std::move(stream));
    error = vorbis->Start();
    decoder = std::move(vorbis);
  } else {
    error = "neither a WAV nor an Ogg file";
  }
  const int rate = decoder ? decoder->GetFormat().rate : 0;
  if (error.empty() && (rate < kLowestRate || rate > kHighestRate)) {
    error = fmt::format("a sound of {} samples a second", rate);
  }
  if (!error.empty()) return nullptr;
  // The stream may read straight from the source's bytes. A base class's member is destroyed after
  // those of the derived class, so the bytes are still there when the stream closes.
  decoder->source_ = std::move(source);
  return decoder;
}

}  // namespace zedivi::inline engine
