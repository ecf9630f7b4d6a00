#pragma once

// Only the files of this folder that draw text include this header.
#include <hb-ft.h>
#include <hb.h>

namespace zedivi::inline engine {

/// Each function of the text-shaping library that the engine calls, by its name less the "hb_".
// clang-format off
#define ZEDIVI_SHAPING_FUNCTIONS(X)                                                                        \
  X(ft_font_create_referenced) X(font_destroy)                                                             \
  X(buffer_create) X(buffer_destroy) X(buffer_add_utf8) X(buffer_guess_segment_properties) X(shape)        \
  X(buffer_get_glyph_infos) X(buffer_get_glyph_positions)
// clang-format on

/// The text-shaping library, which is opened on first use: only an emoji of several characters needs it, so a game
/// that shows none never loads it.
struct ShapingLibrary {
// The argument is a name, pasted and declared, which parentheses would break.
#define ZEDIVI_SHAPING_MEMBER(name) decltype(&hb_##name) name;  // NOLINT(bugprone-macro-parentheses)
  ZEDIVI_SHAPING_FUNCTIONS(ZEDIVI_SHAPING_MEMBER)
#undef ZEDIVI_SHAPING_MEMBER
};

/// What is logged when the library is not there.
inline constexpr const char* kShapingMissing =
    "The text-shaping library is missing: an emoji of several characters shows its first";

/// Opens the library on the first call, from any thread; null when it cannot be, which is logged once.
const ShapingLibrary* Shaping();

}  // namespace zedivi::inline engine
