/*
 * Turns a label's string and style into positioned glyphs, and those into a mesh. The work is kept
 * in two stages: the shaping, which depends on the text, style, sprites and least text size, and
 * the layout, which also depends on the size of the rectangle. Both are made when first asked for,
 * by const methods, and setters drop them through `Invalidate`. Drawing and link lookup read the
 * same layout, so a link is hit where its glyphs are drawn.
 */
#include "engine/canvas/text.h"

#include <cmath>

#include "engine/canvas/draw/glyph_atlas.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {
namespace {

/// Larger text is rasterised at this size and stretched.
constexpr float kMaxPixelSize = 320;

// Glyph positions in a layout count from this corner.
Vec2 TopLeftOf(const Rect& rect) { return {rect.min.x, rect.max.y}; }

}  // namespace

Text::Text(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) { takesPointer = false; }

// The header only declares `TextLayout`, and `unique_ptr` needs the whole type to delete it, so
// the destructor is defined here.
Text::~Text() = default;

void Text::Invalidate() {
  shaped_.reset();
  layout_.reset();
  MarkContentChanged();
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

std::string Text::PlainText() const { return style_.rich ? StripRichText(text_) : text_; }

void Text::SetStyle(const TextStyle& style) {
  // Stores the new style and compares the old one with it, so setting an equal style keeps the
  // shaping and the layout.
  if (std::exchange(style_, style) != style) Invalidate();
}

template <class T>
void Text::SetStyleField(T TextStyle::* field, T value) {
  if (std::exchange(style_.*field, value) != value) Invalidate();
}

void Text::SetFont(Font font) { SetStyleField(&TextStyle::font, font); }
void Text::SetFontSize(float size) { SetStyleField(&TextStyle::size, size); }
void Text::SetAlign(TextAlign align) { SetStyleField(&TextStyle::align, align); }
void Text::SetRich(bool rich) { SetStyleField(&TextStyle::rich, rich); }

void Text::SetSprites(std::vector<Sprite> sprites) {
  // An empty list is kept as null, and `Sprites` then hands out a shared empty one.
  sprites_ = sprites.empty() ? nullptr : std::make_unique<const std::vector<Sprite>>(std::move(sprites));
  Invalidate();
}

const std::vector<Sprite>& Text::Sprites() const {
  static const std::vector<Sprite> none;
  return sprites_ ? *sprites_ : none;
}

// Returns an adjusted copy and leaves `style_` as authored. With a least size of 12, a size of 20
// and a `minSize` of 8 become 20 and 12; a size of 10 becomes 12, and a `minSize` above 0 can't
// exceed it. A `minSize` of 0 stays 0.
TextStyle Text::SetStyleHere() const {
  TextStyle style = style_;
  // Icons are pictures, drawn at the size of their place.
  if (style.font == Font::Icons) return style;
  const float least = TheScreen().LeastTextSize();
  style.size = std::max(style.size, least);
  if (style.minSize > 0) style.minSize = std::min(style.size, std::max(style.minSize, least));
  return style;
}

/// The shaping, and the screen's least text size that it was made at.
struct Text::KeptShape {
  ShapedText shaped;
  float least = 0;
};

const ShapedText& Text::Shaped() const {
  const float least = TheScreen().LeastTextSize();
  // The screen can change its least size without telling the label, so it is compared on each
  // call. The layout goes too, as it was made from the old shaping.
  if (shaped_ && shaped_->least != least) {
    shaped_.reset();
    layout_.reset();
  }
  if (!shaped_) shaped_.reset(new KeptShape{ShapeText(text_, SetStyleHere(), Sprites()), least});
  return shaped_->shaped;
}

Vec2 Text::PreferredSize(float width) const {
  const ShapedText& shaped = Shaped();
  // Without wrapping the width is passed on as it is, even 0.
  return MeasureText(shaped, SetStyleHere(), width > 0 || !style_.wrap ? width : GetNode().Size().x);
}

Vec2 Text::Measure(const std::string& text) const {
  // Shapes afresh on each call and leaves the label's own shaping alone.
  return MeasureText(ShapeText(text, SetStyleHere(), Sprites()), SetStyleHere(), GetNode().Size().x);
}

const TextLayout& Text::Layout() const {
  const Vec2 room = GetNode().Size();
  // Comes before the test of `layout_`, because it may drop a layout made at another least text
  // size.
  const ShapedText& shaped = Shaped();
  if (!layout_ || room != layoutRoom_) {
    layout_ = std::make_unique<TextLayout>(LayOutText(shaped, SetStyleHere(), room));
    layoutRoom_ = room;
  }
  return *layout_;
}

void RefitTexts(Node& root) {
  // `Shaped` would notice the new least size by itself, but only once asked; `Invalidate` also
  // marks the content as changed.
  for (Text* text : root.GetAllInChildren<Text>()) text->Invalidate();
}

std::optional<std::string> Text::LinkAt(Vec2 canvasPoint) const {
  const Vec2 point = GetNode().ToLocal(canvasPoint) - TopLeftOf(GetNode().LocalRect());
  const TextLayout& layout = Layout();
  for (const auto& [glyph, pen] : layout.glyphs) {
    // In font sizes from the glyph's pen, the area is its advance wide and reaches from 0.3 below
    // the baseline to 1 above. At size 20, a point 10 right and 10 up is at 0.5, 0.5. A glyph
    // without a link doesn't end the search.
    const Vec2 offset = (point - pen) * (1 / layout.fontSize);
    const bool inside = offset.x >= 0 && offset.x <= glyph.advance && offset.y >= -0.3f && offset.y <= 1;
    if (inside && Shaped().spans[glyph.span].link) return Shaped().spans[glyph.span].link;
  }
  return {};
}

void Text::BuildMesh(Mesh& mesh, const MeshContext& context) const {
  const TextLayout& layout = Layout();
  if (!context.glyphs || layout.fontSize <= 0) return;
  const float size = layout.fontSize;
  // At 2 pixels a unit, size 200 would need 400 pixels, so the scale drops to 1.6 and `pixel`
  // grows to match. From here on, pixels are those of the rasterised glyph, not always the
  // screen's.
  const float scale = std::min(context.pixelsPerUnit, kMaxPixelSize / size), pixel = 1 / scale;
  const Color own = GetColor();
  mesh.snapsToPixels = true;

  for (const auto& [glyph, offset] : layout.glyphs) {
    const TextSpan& span = Shaped().spans[glyph.span];
    const bool multicolored = glyph.kind == Glyph::Kind::Emoji || glyph.kind == Glyph::Kind::Picture;
    Color color = span.color.value_or(Color{own.r, own.g, own.b, 1});
    // Emoji and pictures keep their own colours unless a sprite tag names one. The label's alpha
    // still fades them.
    if (multicolored && !(span.color && span.IsSprite())) color = {1, 1, 1, 1};
    color.a *= own.a;

    const Vec2 exact = TopLeftOf(context.rect) + offset;
    // Places the glyph to a fraction of a pixel sideways but on a whole pixel in height. If
    // `kPhases` were 4, x at 10.3 pixels would round to 41 steps: pen 10, phase 1. Rounding down
    // keeps the phase from going negative left of zero.
    const float steps = std::round(exact.x * scale * Fonts::kPhases);
    const Vec2 pen{std::floor(steps / Fonts::kPhases), std::round(exact.y * scale)};
    if (glyph.kind == Glyph::Kind::Picture) {
      // Pictures use the unrounded position, with a margin of 0.05 font sizes on either side, and
      // start 0.2 below the baseline.
      const Vec2 min = exact + Vec2{0.05f, -0.2f} * size;
      mesh.UseSprite(Shaped().pictures[glyph.picture]);
      mesh.AddRect(min, min + Vec2{glyph.advance - 0.1f, kInlinePictureHeight} * size, color);
    } else if (glyph.kind != Glyph::Kind::Space) {
      const int phase = static_cast<int>(steps - pen.x * Fonts::kPhases);
      const float pixelSize = size * glyph.scale * scale;
      const GlyphAtlas::Entry& entry =
          multicolored ? context.glyphs->Emoji(span.text.substr(glyph.offset, glyph.length), pixelSize)
                       : context.glyphs->Letter(glyph.font, glyph.character, pixelSize, phase);
      mesh.UseGlyphs();
      mesh.AddRect((pen + entry.min) * pixel, (pen + entry.max) * pixel, color, entry.uvMin, entry.uvMax);
    }
    if (span.underlined) {
      // Offset and thickness are whole pixels, so the line looks the same under each glyph. At
      // size 20 and scale 2 it starts 4 pixels below the baseline and is 2 thick.
      const float top = (pen.y - std::round(0.1f * size * scale)) * pixel;
      const float thickness = std::max(1.0f, std::round(0.06f * size * scale)) * pixel;
      mesh.UseSprite({});
      // Reaching back over the kerning closes the gap to the glyph before. Spaces get their piece
      // too, so the line runs on between words.
      mesh.AddRect({exact.x - glyph.kerning * size, top - thickness}, {exact.x + glyph.advance * size, top}, color);
    }
  }
}

}  // namespace zedivi::inline engine
