/*
 * Turns a string into glyphs whose widths are fractions of the font size, then breaks these into
 * lines and places them in a rectangle. Breaking and placing add up the stored widths, so
 * LayOutText can try size after size without shaping again. It breaks, shrinks, balances, cuts and
 * aligns in that order, since each step works on the lines that the one before it left.
 */
#include "engine/canvas/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/global.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {
namespace {

using Kind = Glyph::Kind;

constexpr char32_t kAsEmoji = 0xFE0F, kEllipsis = 0x2026;
constexpr float kTolerance = 0.01f;

bool IsInvisible(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// `at` is a copy here, so looking ahead does not move the caller's position. The end of the text
// reads as 0.
char32_t Peek(std::string_view text, size_t at) { return at < text.size() ? NextCodePoint(text, at) : 0; }

void ShapeSpan(ShapedText& shaped, int span, Font font, float scale) {
  Fonts& fonts = Global<Fonts>();
  const std::string_view text = shaped.spans[span].text;
  char32_t previous = 0;
  for (size_t at = 0; at < text.size();) {
    Glyph glyph{.font = font, .span = span, .offset = static_cast<int>(at)};
    char32_t c = NextCodePoint(text, at);
    const char32_t next = Peek(text, at);
    if (c == '\n') {
      glyph.kind = Kind::LineBreak;
    } else if (c == ' ' || c == '\t' || c == 0xA0 || c == 0x202F) {
      glyph.kind = Kind::Space;
      glyph.advance = fonts.Advance(font, ' ') * (c == 0x202F ? 0.8f : 1);
      // French sets a space before these marks, and they must not start a line.
      glyph.mayEndLine =
          c < 0xA0 && std::u32string_view(U"!?:;»").find(next) == std::u32string_view::npos && previous != U'«';
    } else if (IsInvisible(c)) {
      // Leaves `previous` alone, so the letters on both sides are still kerned with each other.
      continue;
    } else if ((!fonts.Has(font, c) || next == kAsEmoji) && fonts.HasEmoji(c)) {
      // Starts again from the glyph's first byte, so that an emoji of several code points becomes
      // one glyph with one advance.
      at = EndOfCharacter(text, glyph.offset);
      glyph.kind = Kind::Emoji;
      glyph.advance = Fonts::kEmojiAdvance;
      glyph.mayEndLine = true;
    } else {
      if (!fonts.Has(font, c)) c = '?';
      glyph.advance = fonts.Advance(font, c);
      glyph.kerning = previous > ' ' ? fonts.Kerning(font, previous, c) : 0;
      // A hyphen after a space or at the start of a span gives no break, so the minus of "-5"
      // stays with its number.
      glyph.mayEndLine = c == '-' && previous > ' ';
    }
    glyph.scale = scale;
    glyph.advance *= scale;
    glyph.kerning *= scale;
    glyph.character = previous = c;
    glyph.length = static_cast<int>(at) - glyph.offset;
    shaped.glyphs.push_back(glyph);
  }
}

struct Line {
  size_t begin = 0;
  size_t end = 0;
  /// Without trailing spaces, as a fraction of the font size.
  float width = 0;
};

/// Lines set at one size.
struct Block {
  std::vector<Line> lines;
  Vec2 size;
  bool splitsWord = false;
};

float LineStep(const TextStyle& style, float size) { return Fonts::LineHeight(style.font) * size * style.lineSpacing; }

// The first line takes its full height and the others a step each: 3 lines of height 24 with a
// spacing of 1.5 take 24 + 2 * 36 = 96. `lines` must be at least 1, as it is unsigned.
float BlockHeight(const TextStyle& style, float size, size_t lines) {
  return Fonts::LineHeight(style.font) * size + LineStep(style, size) * (lines - 1);
}

// Fills lines greedily, in fractions of the font size. With a width of 60 at size 20 the limit is
// about 3: in "aaa bbb" at 0.5 a glyph, the last b brings the pen to 3.5, so the line ends after
// the space with a width of 1.5, and the next begins at the first b.
Block BreakLines(const std::vector<Glyph>& glyphs, const TextStyle& style, float size, float width) {
  const float limit = style.wrap && width > 0 ? (width + kTolerance) / size : std::numeric_limits<float>::infinity();
  Block block;
  Line line, lastBreak;
  float pen = 0;
  const auto endLine = [&](Line ended, size_t next) {
    block.lines.push_back(ended);
    block.size.x = std::max(block.size.x, ended.width * size);
    line = lastBreak = {next, next};
    pen = 0;
  };
  while (line.end < glyphs.size()) {
    const Glyph& glyph = glyphs[line.end];
    const bool first = line.end == line.begin;
    pen += (first ? 0 : glyph.kerning) + glyph.advance;
    if (glyph.kind == Kind::LineBreak) {
      // The line break itself belongs to no line, and EndsInWidow recognises the end of a
      // paragraph by that gap.
      endLine(line, line.end + 1);
    } else if (glyph.kind != Kind::Space && pen > limit && !first) {
      // No glyph since the line's start allowed a break, so the word is cut before this glyph. A
      // line's first glyph stays on it, however wide, or the loop would not advance.
      const bool insideWord = lastBreak.end == line.begin;
      block.splitsWord |= insideWord;
      const Line ended = insideWord ? line : lastBreak;
      endLine(ended, ended.end);
    } else {
      ++line.end;
      if (glyph.kind != Kind::Space) line.width = pen;
      if (glyph.mayEndLine) lastBreak = line;
    }
  }
  // Runs for an empty text too, so a block has at least one line; BlockHeight and LayOutText count
  // on it.
  endLine(line, line.end);
  block.size.y = BlockHeight(style, size, block.lines.size());
  return block;
}

/// The last line of a paragraph of several holds a single word, or a sliver of the width of the others: a widow.
bool EndsInWidow(const std::vector<Glyph>& glyphs, const Block& block, float size) {
  const size_t count = block.lines.size();
  if (count < 2) return false;
  const Line& last = block.lines.back();
  if (last.end == last.begin || glyphs[block.lines[count - 2].end].kind == Kind::LineBreak) return false;
  if (last.width * size < block.size.x / 4) return true;
  // Leaves out the last glyph: a space or hyphen at the very end does not make a second word.
  for (size_t i = last.begin; i + 1 < last.end; ++i) {
    if (glyphs[i].mayEndLine) return false;
  }
  return true;
}

/// Breaks a text that ends in a widow again at the narrowest width that keeps its number of lines, which evens them
/// out. A narrower width never gives fewer lines, so halving finds it in a dozen tries.
Block Balance(const std::vector<Glyph>& glyphs, const TextStyle& style, float size, Block block) {
  if (block.splitsWord || !EndsInWidow(glyphs, block, size)) return block;
  Block best = block;
  float low = 0, high = block.size.x;
  // `best` holds the lines found for `high` throughout. From a width of 400, ten halvings get
  // below half a unit.
  while (high - low > 0.5f) {
    const float middle = (low + high) / 2;
    Block narrower = BreakLines(glyphs, style, size, middle);
    if (narrower.lines.size() == block.lines.size() && !narrower.splitsWord) {
      high = middle;
      best = std::move(narrower);
    } else {
      low = middle;
    }
  }
  return EndsInWidow(glyphs, best, size) ? block : best;
}

/// A line's box is taller than its letters, so a rectangle a little lower than the box still holds them.
bool FitsHeight(float height, float size, float room) { return height - 0.2f * size <= room + kTolerance; }

bool Fits(const Block& block, float size, Vec2 room) {
  return block.size.x <= room.x + kTolerance && FitsHeight(block.size.y, size, room.y);
}

/// Drops glyphs from the end of a placed line until an ellipsis fits after it. Returns the line's new width.
float EndWithEllipsis(std::vector<PlacedGlyph>& glyphs, size_t begin, Font font, float size, float room, float y) {
  Glyph dots{.font = font, .character = kEllipsis, .advance = Global<Fonts>().Advance(font, kEllipsis)};
  const auto end = [&] { return glyphs.size() > begin ? glyphs.back().pen.x + glyphs.back().glyph.advance * size : 0; };
  // Pens must still count from 0 here, before the indent of the alignment. If no glyph is left,
  // the ellipsis stands alone, even where it is wider than the room.
  while (glyphs.size() > begin && (glyphs.back().glyph.kind == Kind::Space || end() + dots.advance * size > room)) {
    glyphs.pop_back();
  }
  if (glyphs.size() > begin) dots.span = glyphs.back().glyph.span;
  glyphs.push_back({dots, {end(), y}});
  return end();
}

}  // namespace

ShapedText ShapeText(const std::string& text, const TextStyle& style, std::span<const Sprite> sprites) {
  // A plain text is one span, so glyph offsets are offsets into the text itself; TextField's caret
  // relies on it.
  ShapedText shaped{style.rich ? ParseRichText(text) : std::vector<TextSpan>{{text}}};
  for (int index = 0; index < std::ssize(shaped.spans); ++index) {
    const TextSpan& span = shaped.spans[index];
    if (!span.IsSprite()) {
      const Font bold = style.font == Font::Regular ? Font::Bold : style.font == Font::Bold ? Font::Black : style.font;
      // A size tag can shrink letters but not enlarge them: 18 in a style of 20 gives 0.9, and 30
      // gives 1.
      ShapeSpan(shaped, index, span.bold ? bold : style.font,
                span.size > 0 ? std::min(1.f, span.size / style.size) : 1);
      continue;
    }
    const bool listed = span.spriteIndex >= 0 && span.spriteIndex < std::ssize(sprites);
    if (const Sprite picture = listed ? sprites[span.spriteIndex] : FindSprite(span.spriteName)) {
      const float width = kInlinePictureHeight * picture.Size().x / picture.Size().y;
      shaped.glyphs.push_back({.kind = Kind::Picture,
                               .span = index,
                               .advance = width + 0.1f,
                               .picture = static_cast<int>(shaped.pictures.size())});
      shaped.pictures.push_back(picture);
    }
  }
  return shaped;
}

Vec2 MeasureText(const ShapedText& text, const TextStyle& style, float width) {
  return Balance(text.glyphs, style, style.size, BreakLines(text.glyphs, style, style.size, width)).size;
}

TextLayout LayOutText(const ShapedText& text, const TextStyle& style, Vec2 room) {
  float size = style.size;
  Block block = BreakLines(text.glyphs, style, size, room.x);
  // Goes down by whole units and ends at `minSize` exactly: 20, 19, 18, 17.5 for a minimum of
  // 17.5. A split word also shrinks the text, even where the block would fit.
  while (style.minSize > 0 && size > style.minSize && (block.splitsWord || !Fits(block, size, room))) {
    size = std::max(style.minSize, size - 1);
    block = BreakLines(text.glyphs, style, size, room.x);
  }

  if (Fits(block, size, room)) block = Balance(text.glyphs, style, size, std::move(block));
  size_t count = block.lines.size();
  while (style.ellipsis && count > 1 && !FitsHeight(BlockHeight(style, size, count), size, room.y)) --count;

  TextLayout layout{.fontSize = size, .lineCount = static_cast<int>(count)};
  layout.overflows = !style.ellipsis && !text.glyphs.empty() && !Fits(block, size, room);
  const float spare = room.y - BlockHeight(style, size, count);
  // Top, Middle and Bottom count as 0, 1 and 2, so the text moves down by none, half or all of the
  // spare height; the order of the enum matters. The ascent then leads from the line's top to its
  // baseline.
  float y = -spare * static_cast<int>(style.verticalAlign) / 2 - Fonts::Ascent(style.font) * size;
  for (size_t index = 0; index < count; ++index, y -= LineStep(style, size)) {
    const Line& line = block.lines[index];
    const size_t begin = layout.glyphs.size();
    float pen = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
      if (i != line.begin) pen += text.glyphs[i].kerning * size;
      layout.glyphs.push_back({text.glyphs[i], {pen, y}});
      pen += text.glyphs[i].advance * size;
    }
    float width = line.width * size;
    // The last line shown gets an ellipsis for the lines after it, even if it fits itself.
    const bool hidesLines = index + 1 == count && count < block.lines.size();
    if (style.ellipsis && line.end > line.begin && (hidesLines || width > room.x + kTolerance)) {
      width = EndWithEllipsis(layout.glyphs, begin, style.font, size, room.x, y);
      layout.cut = true;
    }
    // Comes last, as it needs the width with the ellipsis.
    const float indent = (room.x - width) * static_cast<int>(style.align) / 2;
    for (size_t i = begin; i < layout.glyphs.size(); ++i) layout.glyphs[i].pen.x += indent;
  }
  return layout;
}

}  // namespace zedivi::inline engine
