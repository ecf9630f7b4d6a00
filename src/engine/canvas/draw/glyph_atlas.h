#pragma once

#include <string>
#include <unordered_map>

#include "engine/assets/fonts.h"
#include "engine/canvas/draw/raster.h"
#include "engine/core/geometry.h"

namespace zedivi::inline engine {

/// One texture that holds the glyphs in use, each at the pixel size at which it shows.
class GlyphAtlas {
 public:
  struct Entry {
    /// In pixels from the pen, Y up.
    Vec2 min, max;
    Vec2 uvMin, uvMax;
  };

  GlyphAtlas();

  const Entry& Letter(Font font, char32_t character, float pixelSize, int phase);
  const Entry& Emoji(const std::string& sequence, float pixelSize);

  /// Empty until a glyph is stored; it keeps its place in memory until the next `Reset`.
  const Texture& Pixels() const { return texture_; }
  /// Changes when the entries given so far stop being valid, and is never the same for two atlases.
  int Generation() const { return generation_; }

  /// A glyph found no room and was left blank.
  bool IsFull() const { return full_; }
  /// Forgets every glyph; `grow` also doubles the texture's height, or its width once it is square.
  void Reset(bool grow);

 private:
  Entry Store(const GlyphPicture& glyph);

  Texture texture_;
  /// A game's texts take about a sixth of a square of 1024.
  int width_ = 1024;
  int height_ = 256;
  int generation_;
  bool full_ = false;
  /// Glyphs of like height share a shelf.
  struct Shelf {
    int y = 0;
    int used = 0;
  };
  std::unordered_map<int, Shelf> shelves_;
  int freeY_ = 0;
  std::unordered_map<uint64_t, Entry> letters_;
  std::unordered_map<std::string, Entry> emoji_;
};

}  // namespace zedivi::inline engine
