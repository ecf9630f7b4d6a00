/*
 * Checks text from its layout down to the pixels of its glyphs: line breaking, shrinking, rich
 * text, links, and what the fonts draw and remember. Layout tests make a label through the fixture
 * and read `Layout()`, which follows changes to the node's size or the screen without a frame
 * being run in between. Glyph tests ask the shared `Fonts` directly and measure the pictures it
 * returns.
 */
#include "engine/canvas/text.h"

#include "engine/assets/fonts.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/core/global.h"
#include "engine/heap_count.h"
#include "engine/io/text.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

class TextTest : public EngineTest {
 protected:
  Text& Label(std::string text, const TextStyle& style, Vec2 size) {
    return LoadScene().AddChild("Label", BottomLeft({}, size)).Add<Text>(std::move(text), style);
  }

  /// What shows, with "|" between lines.
  static std::string Lines(const Text& text) {
    // Glyphs arrive in reading order, and a change of the pen's height starts a new line.
    // `baseline` is empty at first and so differs from any height, which makes the first glyph
    // open the first line before `back()` is used.
    std::vector<std::string> lines;
    std::optional<float> baseline;
    for (const auto& [glyph, pen] : text.Layout().glyphs) {
      if (std::exchange(baseline, pen.y) != pen.y) lines.emplace_back();
      // An emoji of several characters adds only the one character its glyph carries, so a family
      // shows here as a man.
      lines.back() += ToUtf8(glyph.character);
    }
    for (std::string& line : lines) line = Trim(line);
    return Join(lines, "|");
  }
};

TEST_F(TextTest, BreaksAndCutsLines) {
  // Without `wrap`, text runs past its room. With it, a word too wide for a line is cut, but each
  // line takes at least one character, even in a room 1 unit wide. A lone "?" does not start a
  // line: "two" moves down with it. Unknown tags such as <x> stay as text, and an invalid byte
  // shows as "?".
  const struct {
    const char* text;
    TextStyle style;
    Vec2 room;
    const char* shown;
  } cases[] = {
      {"one two three", {}, {10, 10}, "one two three"},
      {"one two three", {.wrap = true}, {80, 99}, "one two|three"},
      {"one two ?", {.wrap = true}, {75, 99}, "one|two ?"},
      {"aa bb cc dd ee", {.wrap = true}, {110, 99}, "aa bb cc|dd ee"},
      {"mmmmmm mmmmmm mmmmmm a b", {.wrap = true}, {315, 99}, "mmmmmm mmmmmm|mmmmmm a b"},
      {"one\ntwo", {}, {300, 99}, "one|two"},
      {"mmmmm", {.wrap = true}, {52, 99}, "mmm|mm"},
      {"mm", {.wrap = true}, {1, 99}, "m|m"},
      {"mmmmmmmm", {.ellipsis = true}, {70, 30}, "mmm…"},
      {"one two three four five", {.wrap = true, .ellipsis = true}, {70, 50}, "one|two…"},
      {"a<b>b</b><br>c<x>", {.rich = true}, {300, 99}, "ab|c<x>"},
      {"a<b>b", {}, {300, 99}, "a<b>b"},
      {"👨‍👩‍👧👍🏽!\xff", {}, {300, 99}, "👨👍!?"},
  };
  for (const auto& [text, style, room, shown] : cases) EXPECT_EQ(Lines(Label(text, style, room)), shown) << text;
}

TEST_F(TextTest, FitsItsPreferredSizeAndShrinksInLess) {
  Text& text = Label("À vous de jouer, Camille", {.size = 30, .wrap = true, .minSize = 18}, {1000, 36});
  const Vec2 preferred = text.PreferredSize();
  text.GetNode().SetSize(preferred);
  EXPECT_EQ(text.Layout().lineCount, 1);
  EXPECT_EQ(text.Layout().fontSize, 30);
  // Five units less than one line needs forces a second line, hence twice the height.
  EXPECT_EQ(text.PreferredSize(preferred.x - 5).y, 2 * preferred.y);

  text.GetNode().SetSize({preferred.x * 0.81f, preferred.y});
  // 0.81 of the width would allow a size of 24.3; the layout settles on 24.
  EXPECT_EQ(text.Layout().fontSize, 24);
  EXPECT_FALSE(text.Layout().overflows);
  text.GetNode().SetSize({40, 20});
  // The size stops at `minSize`, and the layout reports that the text does not fit.
  EXPECT_EQ(text.Layout().fontSize, 18);
  EXPECT_TRUE(text.Layout().overflows);
}

// On a screen small enough that canvas units fall under the least pixels, text grows to them, and what shrinks to fit
// stops there; on a larger screen it is set as authored again. What takes a press grows the same way.
TEST_F(TextTest, OnASmallScreenTextAndPressesGrowToTheLeastPixels) {
  TheScreen().SetLeastPixels({.text = 12, .touch = 44});
  Node& root = LoadScene();
  Text& caption =
      root.AddChild("Caption", BottomLeft({}, {400, 40})).Add<Text>("Meilleure série", TextStyle{.size = 14});
  Text& shrinking = root.AddChild("Shrinking", BottomLeft({0, 100}, {60, 40}))
                        .Add<Text>("À vous de jouer, Camille, et vite", TextStyle{.size = 30, .minSize = 18});
  Node& knob = root.AddChild("Knob", BottomLeft({200, 200}, {40, 40}));
  knob.Add<HitArea>().minHitSize = {64, 64};
  Node& plain = root.AddChild("Plain", BottomLeft({400, 200}, {40, 40}));
  plain.Add<HitArea>();
  // Tests a point `beyond` units left of the node, at half its height. The knob is 40 wide with a
  // least hit size of 64, so it reaches 12 past each side: 11 hits and 15 misses.
  const auto hits = [](const Node& node, float beyond) { return node.Get<HitArea>()->IsHit({-beyond, 20}); };

  TheScreen().Resize({1280, 720});
  const float wide = caption.PreferredSize().x;
  EXPECT_EQ(caption.Layout().fontSize, 14);
  EXPECT_EQ(shrinking.Layout().fontSize, 18);
  EXPECT_TRUE(hits(knob, 11));
  EXPECT_FALSE(hits(knob, 15));

  TheScreen().Resize({800, 360});
  // The least size of 12 pixels in canvas units. It replaces both the caption's 14 and the other
  // text's `minSize` of 18.
  const float least = 12 / TheScreen().PixelsPerUnit();
  EXPECT_NEAR(caption.Layout().fontSize, least, 1e-3);
  EXPECT_NEAR(caption.PreferredSize().x, wide * least / 14, 0.5);
  EXPECT_NEAR(shrinking.Layout().fontSize, least, 1e-3);
  // Hitting at 15 but not at 21 puts the grown width between 70 and 82 units. The plain area sets
  // no `minHitSize` and does not grow.
  EXPECT_TRUE(hits(knob, 15));
  EXPECT_FALSE(hits(knob, 21));
  EXPECT_FALSE(hits(plain, 1));

  TheScreen().Resize({1280, 720});
  EXPECT_EQ(caption.Layout().fontSize, 14);
  // Exact equality: going through the small size must leave no trace in the measure.
  EXPECT_EQ(caption.PreferredSize().x, wide);
  EXPECT_FALSE(hits(knob, 15));
  // The screen is not this test's own, so its minimums are cleared again.
  TheScreen().SetLeastPixels({});
}

TEST_F(TextTest, ReadsTagsButNoneThatAPlayerTyped) {
  const auto spans =
      ParseRichText("<sprite index=0 color=#FF000080><color=#00FF00>a<color=#0000FF>b</color>c</color>d");
  // The sprite, a, b, c and d make a span each. Closing the inner colour brings back the outer
  // one, so c is green again, and d has none.
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_EQ(spans[0].spriteIndex, 0);
  EXPECT_EQ(spans[0].color, Color::Hex(0xFF0000, 128 / 255.f));
  EXPECT_EQ(spans[3].color, Color::Hex(0x00FF00));
  EXPECT_FALSE(spans[4].color);
  for (const char* typed : {"<b>x</b>", "<lt>", "<<sprite=1>", "</color><link=\"a\">", "<", "<color=#12"}) {
    // Escaped text must come back exactly as typed, even when it looks like a tag, an escape or a
    // tag left open.
    EXPECT_EQ(StripRichText("<b>" + EscapeRichText(typed) + "</b>"), typed);
  }
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
  Text& text =
      Label("See <link=\"https://a.test/?b=c\">the terms</link>", {.align = TextAlign::Left, .rich = true}, {300, 30});
  // The first point falls on the link's words, the second on "See", and the third above the label,
  // which is 30 high.
  EXPECT_EQ(text.LinkAt({70, 15}), "https://a.test/?b=c");
  EXPECT_FALSE(text.LinkAt({10, 15}));
  EXPECT_FALSE(text.LinkAt({70, 60}));
}

/// Where the ink of a glyph lies across, in pixels from the pen, and how much of it there is.
std::pair<double, double> Ink(const GlyphPicture& glyph) {
  double total = 0, moment = 0;
  for (int y = 0; y < glyph.bitmap.height; ++y) {
    for (int x = 0; x < glyph.bitmap.width; ++x) {
      const uint8_t* pixel = glyph.bitmap.At(x, y);
      EXPECT_EQ(pixel[0] & pixel[1] & pixel[2], 255) << "Ink is white";
      total += pixel[3];
      moment += pixel[3] * (glyph.left + x + 0.5);
    }
  }
  // The mean position weighted by alpha. A glyph without ink would divide zero by zero, so callers
  // must pass one that shows something.
  return {moment / total, total};
}

TEST_F(TextTest, DrawsGlyphsOnTheBaselineAtTheirSizeAndPhase) {
  Fonts& fonts = Global<Fonts>();
  const GlyphPicture capital = fonts.Rasterise(Font::Regular, U'I', 40, 0);
  // `top` less the height gives the bottom edge relative to the baseline; for a descending letter
  // it is negative.
  EXPECT_EQ(capital.top - capital.bitmap.height, 0) << "It stands on the baseline";
  EXPECT_NEAR(capital.top, 0.72 * 40, 1) << "Its height is Lato's capitals'";
  const GlyphPicture descending = fonts.Rasterise(Font::Regular, U'g', 40, 0);
  EXPECT_NEAR(descending.top - descending.bitmap.height, -0.2 * 40, 1.5);
  EXPECT_TRUE(fonts.Rasterise(Font::Regular, U' ', 40, 0).bitmap.bytes.empty());

  const auto [centre, ink] = Ink(fonts.Rasterise(Font::Bold, U'W', 13.5f, 0));
  for (int phase = 1; phase < Fonts::kPhases; ++phase) {
    const auto [shifted, shiftedInk] = Ink(fonts.Rasterise(Font::Bold, U'W', 13.5f, phase));
    // A phase moves the glyph right by that fraction of a pixel. Its ink must move just as far,
    // and its amount stay within one percent.
    EXPECT_NEAR(shifted - centre, static_cast<double>(phase) / Fonts::kPhases, 0.02) << phase;
    EXPECT_NEAR(shiftedInk, ink, ink * 0.01) << phase;
  }
}

TEST_F(TextTest, AKerningPairMeasuredIsKeptInAFewBytesAndReadTheSameAgain) {
  Fonts& fonts = Global<Fonts>();
  // Each pair of 55 letters and signs: 3,025 pairs, the kept ones found again after the table has grown.
  std::vector<float> first;
  // Reserved before counting starts, so that the vector's own memory is not taken for the table's.
  first.reserve(55 * 55);
  // The face opened and measuring first.
  fonts.Kerning(Font::Bold, U'0', U'1');
  const HeapCount count;
  for (char32_t left = U'A'; left < U'A' + 55; ++left) {
    for (char32_t right = U'A'; right < U'A' + 55; ++right) first.push_back(fonts.Kerning(Font::Bold, left, right));
  }
  // Read before the second pass, so it covers exactly the 3,025 pairs measured for the first time,
  // apart from the one used to open the face.
  const long bytes = count.Bytes();
  size_t at = 0;
  for (char32_t left = U'A'; left < U'A' + 55; ++left) {
    for (char32_t right = U'A'; right < U'A' + 55; ++right) {
      ASSERT_EQ(fonts.Kerning(Font::Bold, left, right), first[at++])
          << static_cast<int>(left) << ' ' << static_cast<int>(right);
    }
  }
  EXPECT_NE(std::ranges::count(first, 0.f), static_cast<long>(first.size())) << "Some pairs are kerned";
  // Eight bytes a pair in a table at most three quarters full; a node and a bucket for each made it 32 or more.
  if (HeapCount::kCounts) EXPECT_LE(bytes / static_cast<long>(first.size()), 12);
}

TEST_F(TextTest, DrawsAnEmojiOfSeveralCharactersAsOne) {
  Fonts& fonts = Global<Fonts>();
  const auto opaque = [](const GlyphPicture& glyph) {
    int count = 0;
    // Alpha is every fourth byte, starting at 3.
    for (size_t alpha = 3; alpha < glyph.bitmap.bytes.size(); alpha += 4) count += glyph.bitmap.bytes[alpha] > 128;
    return count;
  };
  const GlyphPicture man = fonts.RasteriseEmoji("👨", 30);
  ASSERT_EQ(man.bitmap.width, 36);
  EXPECT_NEAR(man.bitmap.height, 34, 1);
  EXPECT_GT(opaque(man), 36 * 34 / 2);
  // The first heart carries a variation selector, which must not change the picture.
  EXPECT_EQ(fonts.RasteriseEmoji("❤️", 30).bitmap.bytes, fonts.RasteriseEmoji("❤", 30).bitmap.bytes);

  // A joined family, a skin tone, a flag made of two letters and a keycap: four ways to build one
  // emoji. Drawn side by side, their parts would make the picture wider than the man's.
  for (const char* sequence : {"👨‍👩‍👧", "👍🏽", "🇫🇷", "1️⃣"}) {
    const GlyphPicture emoji = fonts.RasteriseEmoji(sequence, 30);
    EXPECT_EQ(emoji.bitmap.width, man.bitmap.width) << sequence;
    EXPECT_EQ(emoji.bitmap.height, man.bitmap.height) << sequence << " is as tall as one emoji, so drawn as one";
    EXPECT_GT(opaque(emoji), 36 * 34 / 4) << sequence;
  }
  EXPECT_NE(fonts.RasteriseEmoji("👨‍👩‍👧", 30).bitmap.bytes, man.bitmap.bytes)
      << "Not its first character alone";
}

}  // namespace
}  // namespace zedivi
