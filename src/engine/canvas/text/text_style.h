#pragma once

#include "engine/assets/fonts.h"

namespace zedivi::inline engine {

enum class TextAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

/// How a text is set in its rectangle. Sizes are in canvas units.
struct TextStyle {
  Font font = Font::Regular;
  float size = 20;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// Breaks lines at the rectangle's width.
  bool wrap = false;
  /// Above 0, text that does not fit shrinks, down to this size.
  float minSize = 0;
  /// Text that still does not fit is cut, and ends in "…".
  bool ellipsis = false;
  /// Reads the tags of rich_text.h. Otherwise they show as typed.
  bool rich = false;
  float lineSpacing = 1;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace zedivi::inline engine
