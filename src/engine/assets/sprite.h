#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/scene/placement.h"

namespace zedivi::inline engine {

/// Where a picture's pixels come from. It can be read on any thread, and still reads after the sprite is released.
struct PictureSource {
  /// Empty when there is no picture or it cannot be read.
  Bitmap Read() const;

  std::filesystem::path file;
  std::shared_ptr<const std::vector<uint8_t>> encoded;
  std::shared_ptr<const Bitmap> bitmap;
};

/// The density of the game's own art.
inline constexpr float kArtPixelsPerUnit = 2;

/// A handle to a picture. Copies share it and compare equal; once it is released they all read as empty. Its pixels
/// are decoded only when it is drawn, at the size that it is drawn.
class Sprite {
 public:
  Sprite() = default;

  /// From the bytes of a PNG or a JPEG; empty when they are neither.
  static Sprite Decode(std::vector<uint8_t> encoded, std::string name = {}, float pixelsPerUnit = kArtPixelsPerUnit);
  /// The same, for bytes that were checked on their way, as a bundle's entry is against its checksum: only their header
  /// is read here, and their pixels when the sprite is drawn.
  static Sprite FromChecked(std::vector<uint8_t> encoded, std::string name = {},
                            float pixelsPerUnit = kArtPixelsPerUnit);
  static Sprite FromBitmap(Bitmap bitmap, std::string name = {}, float pixelsPerUnit = kArtPixelsPerUnit);

  explicit operator bool() const;
  bool operator==(const Sprite& other) const { return picture_ == other.picture_; }

  const std::string& Name() const;
  /// Different for each picture of a run; 0 for no picture.
  uint64_t Id() const;
  PictureSize PixelSize() const;
  /// In canvas units.
  Vec2 Size() const;

  /// The edges that a sliced image does not stretch.
  const Insets& Border() const { return border_; }
  /// A handle to the same picture, cut for slicing.
  [[nodiscard]] Sprite WithBorder(Insets border) const;

  /// Empty when there is no picture or it cannot be read.
  Bitmap ReadPixels() const;
  /// Empty when there is no picture.
  PictureSource Source() const;
  std::vector<uint8_t> EncodePng() const;

  /// Frees the picture for every handle. Images that show it draw nothing.
  void Release() const;

 private:
  friend Sprite FindSprite(std::string_view name);
  struct Picture;

  std::shared_ptr<Picture> picture_;
  Insets border_;
};

/// The game's own picture `art/<name>.png`, the same one each time. A missing one is logged as an error, and empty.
Sprite LoadSprite(std::string_view name);
/// As `LoadSprite`, for a name that may well not exist: nothing is logged.
Sprite FindSprite(std::string_view name);
/// The game's own pictures found so far.
std::vector<Sprite> FoundSprites();

}  // namespace zedivi::inline engine
