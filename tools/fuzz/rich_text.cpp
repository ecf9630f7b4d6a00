// Feeds arbitrary text to the rich text that shows a server's strings (names, news, messages, rewards): its tags are
// read, stripped and escaped, and the text is shaped and laid out as a label would, wrapped, shrunk and cut. The first
// byte chooses the style; the rest is the text.

#include <cstdlib>
#include <string>

#include "engine/canvas/text/rich_text.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "fuzz/game_application.h"

namespace {

using namespace zedivi;

void Require(bool holds) {
  if (!holds) std::abort();
}

/// What a player typed, once escaped, reads back whole and holds no tag.
void Escape(const std::string& text) {
  const std::string escaped = EscapeRichText(text);
  Require(StripRichText(escaped) == text);
  std::string shown;
  for (const TextSpan& span : ParseRichText(escaped)) {
    Require(!span.IsSprite() && !span.link && !span.bold && !span.underlined && !span.color && span.size == 0);
    shown += span.text;
  }
  Require(shown == text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zedivi::fuzz::StartGameApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  const std::string text(AsChars({data + 1, size - 1}));
  StripRichText(text);
  ParseRichText(text);
  Escape(text);

  TextStyle style{.font = choice & 1 ? Font::Bold : Font::Regular,
                  .size = static_cast<float>(8 + choice % 40),
                  .wrap = (choice & 2) != 0,
                  .minSize = choice & 4 ? 6.0f : 0.0f,
                  .ellipsis = (choice & 8) != 0,
                  .rich = (choice & 16) == 0};
  const ShapedText shaped = ShapeText(text, style, {});
  const float width = choice & 32 ? 40.0f : 400.0f;
  MeasureText(shaped, style, width);
  LayOutText(shaped, style, {width, choice & 64 ? 24.0f : 400.0f});
  return 0;
}
