#include "engine/assets/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/assets/sdl_support.h"

namespace zedivi::inline engine {
namespace {

constexpr int kMaxSide = 4096;

bool IsPng(std::span<const uint8_t> bytes) {
  return bytes.size() >= 24 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) == 0;
}

int ReadBig16(std::span<const uint8_t> bytes, size_t at) { return bytes[at] << 8 | bytes[at + 1]; }

std::optional<PictureSize> ReadJpegSize(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4 || ReadBig16(bytes, 0) != 0xFFD8) return {};
  for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == 0xFF;) {
    const int marker = bytes[at + 1];
    const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) return PictureSize{ReadBig16(bytes, at + 7), ReadBig16(bytes, at + 5)};
    if (marker == 0xFF) {
      ++at;
    } else if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) {
      return {};  // These have no length, or start the data: neither comes before the frame in a sound file.
    } else {
      at += 2 + ReadBig16(bytes, at + 2);
    }
  }
  return {};
}

}  // namespace

SdlOwner<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.bytes.data()), bitmap.width, bitmap.height, 32,
                                             4 * bitmap.width, SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

Bitmap TakeSurface(SDL_Surface* surface) {
  SdlOwner<SDL_Surface> owned(surface, SDL_FreeSurface);
  if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32) {
    owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!owned || owned->w == 0) return {};
  Bitmap bitmap(owned->w, owned->h);
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(bitmap.At(0, y), static_cast<const uint8_t*>(owned->pixels) + y * owned->pitch, 4 * bitmap.width);
  }
  return bitmap;
}

std::optional<PictureSize> ReadPictureSize(std::span<const uint8_t> encoded) {
  if (!IsPng(encoded)) return ReadJpegSize(encoded);
  if (ReadBig16(encoded, 16) != 0 || ReadBig16(encoded, 20) != 0) return {};
  return PictureSize{ReadBig16(encoded, 18), ReadBig16(encoded, 22)};
}

std::optional<Bitmap> DecodeBitmap(std::span<const uint8_t> encoded) {
  const auto size = ReadPictureSize(encoded);
  if (!size || size->width > kMaxSide || size->height > kMaxSide) return {};
  SDL_RWops* source = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  Bitmap bitmap = TakeSurface(IsPng(encoded) ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
  SDL_RWclose(source);
  if (bitmap.bytes.empty()) return {};
  return bitmap;
}

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
  const auto surface = SurfaceOver(bitmap);
  std::vector<uint8_t> encoded;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &encoded;
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    auto& out = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
    out.insert(out.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size * count);
    return count;
  };
  if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) {
    throw std::runtime_error(std::string("Cannot encode the picture: ") + SDL_GetError());
  }
  return encoded;
}

Bitmap Shrink(const Bitmap& source, int width, int height) {
  Bitmap result(width, height);
  uint8_t* out = result.bytes.data();
  const uint8_t* pixels = source.bytes.data();
  // Positions count in 1/width and 1/height of a source pixel, which makes every overlap a whole number.
  for (int y = 0; y < height; ++y) {
    const int top = y * source.height, bottom = top + source.height;
    for (int x = 0; x < width; ++x, out += 4) {
      const int left = x * source.width, right = left + source.width;
      uint64_t red = 0, green = 0, blue = 0, alpha = 0;
      for (int row = top / height, from = top; from < bottom; from = ++row * height) {
        const int rowEnd = (row + 1) * height;
        const uint64_t rowShare = (rowEnd < bottom ? rowEnd : bottom) - from;
        for (int column = left / width, start = left; start < right; start = ++column * width) {
          const int columnEnd = (column + 1) * width;
          const uint8_t* in = pixels + 4 * (row * source.width + column);
          const uint64_t weight = rowShare * ((columnEnd < right ? columnEnd : right) - start) * in[3];
          red += weight * in[0];
          green += weight * in[1];
          blue += weight * in[2];
          alpha += weight;
        }
      }
      if (alpha == 0) continue;
      out[0] = red / alpha;
      out[1] = green / alpha;
      out[2] = blue / alpha;
      out[3] = alpha / (static_cast<uint64_t>(source.width) * source.height);
    }
  }
  return result;
}

void BleedEdges(Bitmap& bitmap) {
  const int width = bitmap.width, height = bitmap.height;
  uint8_t* pixel = bitmap.bytes.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, pixel += 4) {
      if (pixel[3] != 0) continue;
      const uint8_t* best = pixel;
      for (int dy = y > 0 ? -1 : 0; dy <= (y + 1 < height); ++dy) {
        for (int dx = x > 0 ? -1 : 0; dx <= (x + 1 < width); ++dx) {
          const uint8_t* neighbour = pixel + 4 * (dy * width + dx);
          if (neighbour[3] > best[3]) best = neighbour;
        }
      }
      if (best != pixel) std::memcpy(pixel, best, 3);
    }
  }
}

}  // namespace zedivi::inline engine
