#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace zedivi::inline engine {

// The tags: <b>, <color=#RRGGBB> or <color=#RRGGBBAA>, <u>, <size=18> (for smaller letters) and <link=id>, each with
// its closing tag; <br>; <lt> for a plain "<"; and <sprite=3>, <sprite index=3 color=#RRGGBB> or
// <sprite name="icons/chip">. Others show as typed.

/// Makes what a player typed safe to put inside rich text: none of it is read as a tag.
std::string EscapeRichText(std::string_view text);

/// What the reader sees, without the tags.
std::string StripRichText(std::string_view text);

/// A stretch of text in one style, or one picture.
struct TextSpan {
  bool IsSprite() const { return spriteIndex >= 0 || !spriteName.empty(); }

  std::string text;
  bool bold = false;
  bool underlined = false;
  std::optional<Color> color;
  std::optional<std::string> link;
  int spriteIndex = -1;
  std::string spriteName;
  /// 0 for the size of the style.
  float size = 0;
};

std::vector<TextSpan> ParseRichText(std::string_view text);

}  // namespace zedivi::inline engine
