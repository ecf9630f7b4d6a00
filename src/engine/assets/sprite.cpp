/*
 * Keeps pictures behind sprites, which are light handles: copies share one Picture, so releasing
 * one empties them all. A Picture holds its size and a source, and pixels are decoded each time
 * they are read. FindSprite adds a table of the game's own art by name, and loads a picture anew
 * if it was released.
 */
#include "engine/assets/sprite.h"

#include <atomic>
#include <fstream>
#include <map>
#include <unordered_map>

#include "engine/assets/asset_file.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

namespace zedivi::inline engine {

struct Sprite::Picture {
  // Atomic, so pictures made on different threads get different ids. They start at 1, as Id gives
  // 0 for a sprite without a picture.
  static uint64_t NextId() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
  }

  std::string name;
  PictureSize size;
  float pixelsPerUnit = kArtPixelsPerUnit;
  PictureSource source;
  bool released = false;
  uint64_t id = NextId();
};

namespace {

struct LoadedSprites {
  /// In the names' order.
  std::map<std::string, Sprite, std::less<>> byName;
  /// The same, for a look-up that compares one name, not a dozen: a scene asks for hundreds. Its names are the keys
  /// of `byName`, which never moves them.
  std::unordered_map<std::string_view, Sprite*> index;
};

std::optional<PictureSize> ReadPngSize(const std::filesystem::path& file) {
  // Zeroed first, so a missing or short file leaves zeros for ReadPictureSize to judge. A PNG's
  // width and height are its bytes 16 to 23, so the pixels need not be read.
  uint8_t header[24] = {};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
  return ReadPictureSize(header);
}

}  // namespace

Sprite Sprite::Decode(std::vector<uint8_t> encoded, std::string name, float pixelsPerUnit) {
  Sprite sprite;
  // Decodes the whole picture to prove that it can be, then keeps only the size and the encoded
  // bytes.
  if (const auto bitmap = DecodeBitmap(encoded)) {
    sprite.picture_ = std::make_shared<Picture>(
        Picture{std::move(name),
                {bitmap->width, bitmap->height},
                pixelsPerUnit,
                {.encoded = std::make_shared<const std::vector<uint8_t>>(std::move(encoded))}});
  }
  return sprite;
}

Sprite Sprite::FromChecked(std::vector<uint8_t> encoded, std::string name, float pixelsPerUnit) {
  Sprite sprite;
  // Skips the full decode that Decode makes, so damaged pixels come to light only in ReadPixels.
  if (const auto size = ReadDecodableSize(encoded)) {
    sprite.picture_ = std::make_shared<Picture>(
        Picture{std::move(name),
                *size,
                pixelsPerUnit,
                {.encoded = std::make_shared<const std::vector<uint8_t>>(std::move(encoded))}});
  }
  return sprite;
}

Sprite Sprite::FromBitmap(Bitmap bitmap, std::string name, float pixelsPerUnit) {
  Sprite sprite;
  if (!bitmap.bytes.empty()) {
    // Copied out before the bitmap is moved away.
    const PictureSize size{bitmap.width, bitmap.height};
    sprite.picture_ = std::make_shared<Picture>(
        Picture{std::move(name), size, pixelsPerUnit, {.bitmap = std::make_shared<const Bitmap>(std::move(bitmap))}});
  }
  return sprite;
}

Sprite::operator bool() const { return picture_ && !picture_->released; }

const std::string& Sprite::Name() const {
  static const std::string kNone;
  return picture_ ? picture_->name : kNone;
}

uint64_t Sprite::Id() const { return picture_ ? picture_->id : 0; }

PictureSize Sprite::PixelSize() const { return *this ? picture_->size : PictureSize{}; }

Vec2 Sprite::Size() const {
  if (!*this) return {};
  // A picture of 50 by 200 pixels at 100 pixels per unit measures 0.5 by 2 units.
  return {picture_->size.width / picture_->pixelsPerUnit, picture_->size.height / picture_->pixelsPerUnit};
}

// The border belongs to the copy alone, while the picture stays shared and is released for both.
Sprite Sprite::WithBorder(Insets border) const {
  Sprite sliced = *this;
  sliced.border_ = border;
  return sliced;
}

Bitmap PictureSource::Read() const {
  if (bitmap) return *bitmap;
  if (encoded) return DecodeBitmap(*encoded).value_or(Bitmap());
  if (file.empty()) return {};
  // A file that cannot be read gives an empty bitmap, as one that does not decode does; ReadPixels
  // logs either.
  try {
    return DecodeBitmap(ReadFile(file)).value_or(Bitmap());
  } catch (const std::exception&) {
    return {};
  }
}

Bitmap Sprite::ReadPixels() const {
  if (!*this) return {};
  Bitmap bitmap = picture_->source.Read();
  if (bitmap.bytes.empty()) LogError("The picture {} cannot be read", picture_->name);
  return bitmap;
}

PictureSource Sprite::Source() const { return *this ? picture_->source : PictureSource(); }

std::vector<uint8_t> Sprite::EncodePng() const {
  const Bitmap bitmap = ReadPixels();
  return bitmap.bytes.empty() ? std::vector<uint8_t>() : engine::EncodePng(bitmap);
}

void Sprite::Release() const {
  // Overwrites the shared Picture instead of dropping this handle's pointer, so that every copy
  // turns empty. The name and id survive, and a PictureSource handed out earlier still shares its
  // data.
  if (!*this) return;
  *picture_ = {.name = picture_->name, .released = true, .id = picture_->id};
  RequestRedraw();
}

Sprite FindSprite(std::string_view name) {
  auto& loaded = Global<LoadedSprites>();
  const auto known = loaded.index.find(name);
  // A released sprite is known but false, so it goes on to the file and gets a new Picture with a
  // new id. Older copies keep the released one.
  if (known != loaded.index.end() && *known->second) return *known->second;
  const auto file = FindAssetFile("art", name, ".png");
  const auto size = file ? ReadPngSize(*file) : std::nullopt;
  if (!size) return {};
  Sprite& sprite = known != loaded.index.end() ? *known->second : [&]() -> Sprite& {
    const auto added = loaded.byName.try_emplace(std::string(name)).first;
    // The index must view the map's own key, since the characters behind the argument belong to
    // the caller and may not last.
    loaded.index.emplace(added->first, &added->second);
    return added->second;
  }();
  sprite.picture_ =
      std::make_shared<Sprite::Picture>(Sprite::Picture{std::string(name), *size, kArtPixelsPerUnit, {.file = *file}});
  return sprite;
}

std::vector<Sprite> FoundSprites() {
  std::vector<Sprite> sprites;
  for (const auto& [name, sprite] : Global<LoadedSprites>().byName) sprites.push_back(sprite);
  return sprites;
}

Sprite LoadSprite(std::string_view name) {
  Sprite sprite = FindSprite(name);
  if (!sprite) LogError("There is no picture named {}", name);
  return sprite;
}

}  // namespace zedivi::inline engine
