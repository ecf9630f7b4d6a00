#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/canvas/text/text_style.h"

namespace zedivi::inline engine {

/// One character, emoji or inline picture. Its widths are fractions of the font size.
///
/// A label keeps each of its glyphs twice, shaped and placed, and a chat holds thousands: the fields are as small as
/// they can be, and an inline picture is a number into its text's pictures.
struct Glyph {
  enum class Kind : uint8_t { Letter, Space, LineBreak, Emoji, Picture };

  Kind kind = Kind::Letter;
  Font font = Font::Regular;
  bool mayEndLine = false;
  char32_t character = 0;
  /// Its bytes within its span.
  int span = 0;
  int offset = 0;
  int length = 0;
  float advance = 0;
  /// Added before it, unless it starts a line.
  float kerning = 0;
  /// Of a letter that is smaller than the rest; the widths include it.
  float scale = 1;
  /// Of a picture, its place in `ShapedText::pictures`.
  int picture = -1;
};

/// A text turned into glyphs, which can then be set at any size in any rectangle.
struct ShapedText {
  std::vector<TextSpan> spans;
  std::vector<Glyph> glyphs;
  /// The inline pictures, in the order of their glyphs.
  std::vector<Sprite> pictures;
};

/// `sprites` are the pictures that sprite tags name by number.
ShapedText ShapeText(const std::string& text, const TextStyle& style, std::span<const Sprite> sprites);

struct PlacedGlyph {
  Glyph glyph;
  /// On the baseline, from the rectangle's top left corner, Y up.
  Vec2 pen;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  /// After shrinking.
  float fontSize = 0;
  int lineCount = 0;
  /// An ellipsis stands for some of the text.
  bool cut = false;
  /// It is larger than its rectangle.
  bool overflows = false;
};

/// The room that the text takes at its full size, wrapped at `width` if its style wraps.
Vec2 MeasureText(const ShapedText& text, const TextStyle& style, float width);

TextLayout LayOutText(const ShapedText& text, const TextStyle& style, Vec2 room);

/// The height of an inline picture, as a fraction of the font size.
inline constexpr float kInlinePictureHeight = 1.1f;

}  // namespace zedivi::inline engine
