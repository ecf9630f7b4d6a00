// Feeds arbitrary bytes to the readers of pictures and sounds: the PNG and JPEG pictures that come from the network
// (avatars, the pictures and sounds of bundles) or that the game kept in its data folder, and the WAV and Ogg Vorbis
// decoder that plays sounds, as the device plays them, as an effect and as music. The first byte chooses the reader;
// the rest is the file.

#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/assets/sound.h"
#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/host/device_speaker.h"
#include "engine/host/sound_decoder.h"

namespace {

using namespace zedivi;

void Require(bool holds) {
  if (!holds) std::abort();
}

/// A picture that decodes has the size that its header gives, and that many pixels.
void ReadPicture(std::span<const uint8_t> bytes) {
  const std::optional<PictureSize> declared = ReadPictureSize(bytes);
  const Sprite sprite = Sprite::Decode({bytes.begin(), bytes.end()}, "fuzz");
  if (!sprite) return;
  Require(declared && declared->width == sprite.PixelSize().width && declared->height == sprite.PixelSize().height);
  const Bitmap pixels = sprite.ReadPixels();
  Require(pixels.bytes.size() == size_t{4} * pixels.width * pixels.height);
  sprite.EncodePng();
}

/// A sound is read to its end, twice, as a loop plays it.
void ReadSound(std::span<const uint8_t> bytes) {
  const SoundClip clip = SoundClip::Decode({bytes.begin(), bytes.end()}, "fuzz");
  if (!clip) return;
  std::string error;
  const std::unique_ptr<SoundDecoder> decoder = SoundDecoder::Open(clip.GetSource(), error);
  if (!decoder) return;
  const size_t frame = decoder->GetFormat().FrameBytes();
  Require(frame > 0);
  std::vector<uint8_t> block(16 << 10);
  for (int pass = 0; pass < 2; ++pass) {
    // Bounded, for a stream whose pages repeat without end.
    for (int i = 0; i < 4096; ++i) {
      const size_t read = decoder->Read(block);
      Require(read <= block.size());
      if (read == 0) break;
    }
    if (!decoder->Rewind()) break;
  }
  static const std::unique_ptr<Speaker> speaker = MakeDeviceSpeaker();
  for (const bool loop : {false, true}) speaker->Stop(speaker->Play(clip, 1, loop));
}

constexpr void (*kReaders[])(std::span<const uint8_t>) = {ReadPicture, ReadSound};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetLogPrinted(false);
  // A device that takes the sound and plays it nowhere.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  kReaders[data[0] % std::size(kReaders)](std::span<const uint8_t>(data + 1, size - 1));
  return 0;
}
