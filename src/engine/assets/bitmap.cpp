/*
 * Decodes PNG and JPEG data into RGBA pixels, encodes pixels as PNG, and resamples them. Decoding
 * first reads the declared size from the header bytes, so an oversized picture is turned away
 * before a decoder allocates for it. The first bytes then choose the library: what does not start
 * as a PNG is tried as a JPEG.
 */
#include "engine/assets/bitmap.h"

#include <SDL.h>
#include <jpeglib.h>  // after SDL.h, which declares the standard types that it uses
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <stdexcept>

#include "engine/assets/sdl_support.h"

namespace zedivi::inline engine {
namespace {

constexpr int kMaxSide = 4096;

// Compares the signature and the length and name of the header chunk, 16 bytes together. Asking
// for 24 lets callers read the width and height that follow without another check.
bool IsPng(std::span<const uint8_t> bytes) {
  return bytes.size() >= 24 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) == 0;
}

int ReadBig16(std::span<const uint8_t> bytes, size_t at) { return bytes[at] << 8 | bytes[at + 1]; }

std::optional<PictureSize> ReadJpegSize(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4 || ReadBig16(bytes, 0) != 0xFFD8) return {};
  // Walks from segment to segment. A frame holds its marker, a two-byte length, one byte of
  // precision, then height and width, so nine bytes from `at` must be there.
  for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == 0xFF;) {
    const int marker = bytes[at + 1];
    // The three left out lie in the same range but carry tables or are reserved, not a frame.
    const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) return PictureSize{ReadBig16(bytes, at + 7), ReadBig16(bytes, at + 5)};
    if (marker == 0xFF) {
      // Extra 0xFF bytes may pad a marker, so move by one and look again.
      ++at;
    } else if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) {
      return {};  // These have no length, or start the data: neither comes before the frame in a sound file.
    } else {
      // The length counts its own two bytes but not the marker's: a length of 16 moves 18 on.
      at += 2 + ReadBig16(bytes, at + 2);
    }
  }
  return {};
}

std::optional<Bitmap> DecodePng(std::span<const uint8_t> encoded) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, encoded.data(), encoded.size())) return {};
  // Deep colour is taken as it is written, not as light.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  image.format = PNG_FORMAT_RGBA;
  std::optional<Bitmap> bitmap;
  if (image.width <= kMaxSide && image.height <= kMaxSide) bitmap.emplace(image.width, image.height);
  // A stride of 0 means rows without padding, which is how `Bitmap` lays them out.
  if (!bitmap || !png_image_finish_read(&image, nullptr, bitmap->bytes.data(), 0, nullptr)) bitmap.reset();
  // Needed when the finishing read never ran; after one that did, there is nothing left to free.
  png_image_free(&image);
  return bitmap;
}

/// The decoder's errors end in a jump back to the decoding, which then gives up.
struct JpegErrors {
  // Has to stay first: `error_exit` casts its address back to the whole struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

/// Decodes into `bitmap`, which the caller holds, so that a jump skips no object that has to be destroyed.
bool DecodeJpeg(std::span<const uint8_t> encoded, Bitmap& bitmap) {
  jpeg_decompress_struct decoder{};
  JpegErrors errors{};
  decoder.err = jpeg_std_error(&errors.manager);
  // The library expects this never to return; its default would end the process.
  errors.manager.error_exit = [](j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->jump, 1);
  };
  errors.manager.output_message = [](j_common_ptr) {};
  // Set before the first decoder call that can fail, since an error may jump here from any of
  // them. Destroying works even on a decoder that is still all zero.
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, encoded.data(), encoded.size());
  jpeg_read_header(&decoder, TRUE);
  const bool fits = decoder.image_width <= kMaxSide && decoder.image_height <= kMaxSide;
  if (fits) {
    // The RGBA output of libjpeg-turbo fills alpha with 255, so the picture comes out opaque.
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    bitmap = Bitmap(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height));
    while (decoder.output_scanline < decoder.output_height) {
      JSAMPROW row = bitmap.At(0, static_cast<int>(decoder.output_scanline));
      jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
  }
  jpeg_destroy_decompress(&decoder);
  return fits;
}

}  // namespace

SdlOwner<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
  // The surface borrows the pixels: the bitmap must outlive it and keep its bytes in place, and
  // nothing may draw on it, as the bitmap is const.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.bytes.data()), bitmap.width, bitmap.height, 32,
                                             4 * bitmap.width, SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

std::optional<PictureSize> ReadPictureSize(std::span<const uint8_t> encoded) {
  if (!IsPng(encoded)) return ReadJpegSize(encoded);
  // Both sides are 32-bit big-endian numbers. A nonzero upper half means at least 65536 pixels,
  // and is refused, so the lower halves alone give the size.
  if (ReadBig16(encoded, 16) != 0 || ReadBig16(encoded, 20) != 0) return {};
  return PictureSize{ReadBig16(encoded, 18), ReadBig16(encoded, 22)};
}

std::optional<PictureSize> ReadDecodableSize(std::span<const uint8_t> encoded) {
  const auto size = ReadPictureSize(encoded);
  if (!size || size->width > kMaxSide || size->height > kMaxSide) return {};
  return size;
}

std::optional<Bitmap> DecodeBitmap(std::span<const uint8_t> encoded) {
  if (!ReadDecodableSize(encoded)) return {};
  if (IsPng(encoded)) return DecodePng(encoded);
  Bitmap bitmap;
  if (!DecodeJpeg(encoded, bitmap) || bitmap.bytes.empty()) return {};
  return bitmap;
}

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA};
  // An upper bound for this size of picture, so one write is enough. The write then sets `size` to
  // what it used.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<uint8_t> encoded(size);
  if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, bitmap.bytes.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("Cannot encode the picture: ") + image.message);
  }
  encoded.resize(size);
  return encoded;
}

// Going from 3 pixels to 2, a result pixel spans 3 units and a source pixel 2, so the first result
// takes 2 units of source pixel 0 and 1 of pixel 1. Colours are also weighted by alpha, so that
// transparent pixels do not tint the average.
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
      // Leaves the pixel at the zeros it was created with, and avoids dividing by zero.
      if (alpha == 0) continue;
      out[0] = red / alpha;
      out[1] = green / alpha;
      out[2] = blue / alpha;
      // A result pixel covers source width times source height units, so this is the mean alpha
      // over its whole area.
      out[3] = alpha / (static_cast<uint64_t>(source.width) * source.height);
    }
  }
  return result;
}

// Works in place: only colour is copied and alpha stays 0, so a pixel just filled is never a
// source for the next, and colour spreads by one pixel only.
void BleedEdges(Bitmap& bitmap) {
  const int width = bitmap.width, height = bitmap.height;
  uint8_t* pixel = bitmap.bytes.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, pixel += 4) {
      if (pixel[3] != 0) continue;
      const uint8_t* best = pixel;
      // The comparison counts as 0 or 1, which keeps the search inside the last row, and likewise
      // the last column.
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
