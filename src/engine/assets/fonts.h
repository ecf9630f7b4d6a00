#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/bitmap.h"

namespace zedivi::inline engine {

/// Lato in four weights, and the pictograms (whose "letters" are their code points).
enum class Font : uint8_t { Regular, Bold, Black, BlackItalic, Icons };

/// A glyph's pixels, and where their top left corner lies from the pen: to the right, and above the baseline.
struct GlyphPicture {
  Bitmap bitmap;
  int left = 0;
  int top = 0;
};

/// Measures and rasterises glyphs; reach it with `Global<Fonts>()`. Measures are fractions of the font size, so text
/// breaks at the same places at any density.
class Fonts {
 public:
  /// A glyph can be drawn at this many positions within a pixel, which keeps the spacing of small text even.
  static constexpr int kPhases = 3;
  static constexpr float kEmojiAdvance = 1.2f;

  Fonts();
  ~Fonts();

  /// From the top of a line to its baseline, and the line's height.
  static float Ascent(Font font) { return font == Font::Icons ? 1.0f : 0.97f; }
  static float LineHeight(Font font) { return font == Font::Icons ? 1.0f : 1.2f; }

  bool Has(Font font, char32_t character);
  bool HasEmoji(char32_t character);
  float Advance(Font font, char32_t character);
  float Kerning(Font font, char32_t left, char32_t right);

  /// White, with the coverage as alpha.
  GlyphPicture Rasterise(Font font, char32_t character, float pixelSize, int phase);
  /// One emoji, which may be a sequence of characters, in colour.
  GlyphPicture RasteriseEmoji(const std::string& sequence, float pixelSize);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace zedivi::inline engine
