#include "engine/assets/sprite.h"

#include <atomic>
#include <fstream>
#include <map>

#include "engine/assets/asset_file.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

namespace zedivi::inline engine {

/// The pixels come from one of `file`, `encoded` and `bitmap`.
struct Sprite::Picture {
  static uint64_t NextId() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
  }

  std::string name;
  PictureSize size;
  float pixelsPerUnit = kArtPixelsPerUnit;
  std::filesystem::path file;
  std::vector<uint8_t> encoded;
  Bitmap bitmap;
  bool released = false;
  uint64_t id = NextId();
};

namespace {

struct LoadedSprites {
  std::map<std::string, Sprite, std::less<>> byName;
};

std::optional<PictureSize> ReadPngSize(const std::filesystem::path& file) {
  uint8_t header[24] = {};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
  return ReadPictureSize(header);
}

}  // namespace

Sprite Sprite::Decode(std::vector<uint8_t> encoded, std::string name, float pixelsPerUnit) {
  Sprite sprite;
  if (const auto bitmap = DecodeBitmap(encoded)) {
    sprite.picture_ = std::make_shared<Picture>(
        Picture{std::move(name), {bitmap->width, bitmap->height}, pixelsPerUnit, {}, std::move(encoded)});
  }
  return sprite;
}

Sprite Sprite::FromBitmap(Bitmap bitmap, std::string name, float pixelsPerUnit) {
  Sprite sprite;
  if (!bitmap.bytes.empty()) {
    sprite.picture_ = std::make_shared<Picture>(
        Picture{std::move(name), {bitmap.width, bitmap.height}, pixelsPerUnit, {}, {}, std::move(bitmap)});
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
  return {picture_->size.width / picture_->pixelsPerUnit, picture_->size.height / picture_->pixelsPerUnit};
}

Sprite Sprite::WithBorder(Insets border) const {
  Sprite sliced = *this;
  sliced.border_ = border;
  return sliced;
}

Bitmap Sprite::ReadPixels() const {
  if (!*this) return {};
  if (!picture_->bitmap.bytes.empty()) return picture_->bitmap;
  std::optional<Bitmap> bitmap;
  Guarded([&] { bitmap = DecodeBitmap(picture_->file.empty() ? picture_->encoded : ReadFile(picture_->file)); });
  if (!bitmap) LogError("The picture {} cannot be read", picture_->name);
  return std::move(bitmap).value_or(Bitmap());
}

std::vector<uint8_t> Sprite::EncodePng() const {
  const Bitmap bitmap = ReadPixels();
  return bitmap.bytes.empty() ? std::vector<uint8_t>() : engine::EncodePng(bitmap);
}

void Sprite::Release() const {
  if (!*this) return;
  *picture_ = {.name = picture_->name, .released = true, .id = picture_->id};
  RequestRedraw();
}

Sprite FindSprite(std::string_view name) {
  auto& loaded = Global<LoadedSprites>().byName;
  if (const auto known = loaded.find(name); known != loaded.end() && known->second) return known->second;
  const auto file = FindAssetFile("art", name, ".png");
  const auto size = file ? ReadPngSize(*file) : std::nullopt;
  if (!size) return {};
  Sprite& sprite = loaded[std::string(name)];
  sprite.picture_ =
      std::make_shared<Sprite::Picture>(Sprite::Picture{std::string(name), *size, kArtPixelsPerUnit, *file});
  return sprite;
}

Sprite LoadSprite(std::string_view name) {
  Sprite sprite = FindSprite(name);
  if (!sprite) LogError("There is no picture named {}", name);
  return sprite;
}

}  // namespace zedivi::inline engine
