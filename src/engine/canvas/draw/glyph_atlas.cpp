/*
 * Rasterises a glyph the first time it is asked for, packs it into one shared texture and answers
 * later requests from a map. Glyphs sit side by side on shelves, which are laid one below the
 * other until the height runs out. A glyph without room gets a blank entry that stays in the map,
 * so the caller has to check for a full atlas, reset it and ask again.
 */
#include "engine/canvas/draw/glyph_atlas.h"

#include <cmath>
#include <cstring>

#include "engine/core/global.h"

namespace zedivi::inline engine {
namespace {

constexpr int kMaxSide = 4096;
constexpr int kShelfStep = 8;

/// Sizes are told apart to an eighth of a pixel.
uint64_t SizeKey(float pixelSize) { return static_cast<uint64_t>(std::lround(pixelSize * 8)); }

int NextGeneration() {
  static int last = 0;
  return ++last;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : generation_(NextGeneration()) {}

const GlyphAtlas::Entry& GlyphAtlas::Letter(Font font, char32_t character, float pixelSize, int phase) {
  // Size, character, font and phase have bits of their own, so font and phase must each stay below
  // 16.
  const uint64_t key = SizeKey(pixelSize) << 32 | uint64_t{character} << 8 | static_cast<int>(font) << 4 | phase;
  const auto [entry, added] = letters_.try_emplace(key);
  if (added) entry->second = Store(Global<Fonts>().Rasterise(font, character, pixelSize, phase));
  return entry->second;
}

const GlyphAtlas::Entry& GlyphAtlas::Emoji(const std::string& sequence, float pixelSize) {
  const auto [entry, added] = emoji_.try_emplace(std::to_string(SizeKey(pixelSize)) + ' ' + sequence);
  if (added) entry->second = Store(Global<Fonts>().RasteriseEmoji(sequence, pixelSize));
  return entry->second;
}

void GlyphAtlas::Reset(bool grow) {
  // From 1024 by 256 the height goes to 512, then 1024, and only then does the width double.
  if (grow && height_ < width_) {
    height_ *= 2;
  } else if (grow && width_ < kMaxSide) {
    width_ *= 2;
  }
  texture_ = {};
  letters_.clear();
  emoji_.clear();
  shelves_.clear();
  freeY_ = 0;
  full_ = false;
  generation_ = NextGeneration();
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphPicture& glyph) {
  const Bitmap& bitmap = glyph.bitmap;
  if (bitmap.bytes.empty()) return {};

  // A clear frame of one pixel keeps filtering from reaching the neighbours.
  Bitmap framed(bitmap.width + 2, bitmap.height + 2);
  for (uint8_t *byte = framed.bytes.data(), *end = byte + framed.bytes.size(); byte != end; byte += 4) {
    // White under the clear pixels, so that filtering mixes no dark colour into a glyph's edge.
    byte[0] = byte[1] = byte[2] = 255;
  }
  for (int y = 0; y < bitmap.height; ++y) std::memcpy(framed.At(1, y + 1), bitmap.At(0, y), 4 * bitmap.width);

  // A framed glyph 13 pixels high goes on a shelf of 16.
  const int shelfHeight = (framed.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  Shelf& shelf = shelves_[shelfHeight];
  if (shelf.used == 0 || shelf.used + framed.width > width_) {
    if (freeY_ + shelfHeight > height_ || framed.width > width_) {
      full_ = true;
      return {};
    }
    shelf = {freeY_, 0};
    freeY_ += shelfHeight;
  }
  const struct {
    int x, y, w, h;
  } place{shelf.used, shelf.y, framed.width, framed.height};
  shelf.used += framed.width;

  if (texture_.texels.empty()) texture_ = Texture(width_, height_);
  const Texture pixels(framed);
  for (int y = 0; y < place.h; ++y) {
    std::memcpy(&texture_.texels[size_t(place.y + y) * width_ + place.x], &pixels.texels[size_t(y) * place.w],
                sizeof(uint32_t) * place.w);
  }

  // The quad runs between the centres of the frame's outer texels: `bitmap.width` + 1 both in
  // pixels and in texels, which keeps one texel to a pixel.
  const Vec2 min{glyph.left - 0.5f, glyph.top - bitmap.height - 0.5f};
  const Vec2 texel{1.0f / width_, 1.0f / height_};
  return {min,
          {min.x + bitmap.width + 1, min.y + bitmap.height + 1},
          {(place.x + 0.5f) * texel.x, 1 - (place.y + place.h - 0.5f) * texel.y},
          {(place.x + place.w - 0.5f) * texel.x, 1 - (place.y + 0.5f) * texel.y}};
}

}  // namespace zedivi::inline engine
