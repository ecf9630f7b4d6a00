#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zedivi::inline engine {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, straight alpha).
struct Bitmap {
  Bitmap() = default;
  /// A transparent picture.
  Bitmap(int width, int height) : width(width), height(height), bytes(size_t{4} * width * height) {}

  uint8_t* At(int x, int y) { return bytes.data() + 4 * (static_cast<size_t>(y) * width + x); }
  const uint8_t* At(int x, int y) const { return bytes.data() + 4 * (static_cast<size_t>(y) * width + x); }

  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;
};

struct PictureSize {
  int width = 0;
  int height = 0;
};

/// The size that a PNG or JPEG declares in its header.
std::optional<PictureSize> ReadPictureSize(std::span<const uint8_t> encoded);
/// The same, unless it is more than 4096 pixels a side, which no picture is decoded at.
std::optional<PictureSize> ReadDecodableSize(std::span<const uint8_t> encoded);

/// Decodes a PNG or a JPEG. Nothing for other formats, damaged data, or more than 4096 pixels a side.
std::optional<Bitmap> DecodeBitmap(std::span<const uint8_t> encoded);
std::vector<uint8_t> EncodePng(const Bitmap& bitmap);

/// A smaller copy in which each pixel is the average of the area that it covers.
Bitmap Shrink(const Bitmap& source, int width, int height);

/// Gives transparent pixels the colour of their neighbours, so that filtering leaves no dark rim.
void BleedEdges(Bitmap& bitmap);

}  // namespace zedivi::inline engine
