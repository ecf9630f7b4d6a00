#pragma once

#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Numbers, dates and the order of names, as each of the game's languages writes them.

namespace zedivi::inline engine {

enum class Culture { Invariant, English, French };

/// French for "fr", "fr-FR", "fr_FR" and their kin; English for anything else.
Culture CultureOf(std::string_view language);

/// With group separators (a no-break space in French), rounded half away from zero. `hideZeros` drops the trailing
/// zeros of the decimals, and the decimal separator with the last of them.
std::string FormatNumber(double number, Culture culture, int decimals = 0, bool hideZeros = true);
/// The same, by a format: "N" and a count writes exactly that many decimals; "#,##0." and one "#" for each decimal
/// writes at most that many.
std::string FormatNumber(double number, Culture culture, std::string_view format);

/// Writes a time as it stands: add the zone's offset first for a local one. The pattern's letters are d, dd, ddd, dddd
/// (day, weekday), M to MMMM (month), yy, yyyy, H, HH, h, hh, m, mm, s, ss and tt (AM or PM); anything else, and
/// anything between single quotes, is copied. A pattern of one letter names a form of the culture: "d" the short date,
/// "t" the short time, "G" the date and time, "y" the month and year, "r" the date of an HTTP header.
std::string FormatDate(std::chrono::sys_seconds time, std::string_view pattern, Culture culture = Culture::Invariant);

/// The reverse of `FormatDate`; nothing when the text does not follow the pattern or is no real date.
std::optional<std::chrono::sys_seconds> ParseDate(std::string_view text, std::string_view pattern,
                                                  Culture culture = Culture::Invariant);

/// Fills a format that is only known at run time: "{0}" is the first argument, "{0:00}" pads it with zeros, and "{{"
/// and "}}" are braces. A brace that opens no placeholder, or one that names a missing argument, is kept as it is
/// written, and the format is logged; the other placeholders are filled. It never throws.
std::string FormatCompositeList(std::string_view format, std::span<const std::string> arguments);

template <class... Args>
std::string FormatComposite(std::string_view format, const Args&... arguments) {
  return FormatCompositeList(format, std::initializer_list<std::string>{fmt::to_string(arguments)...});
}

}  // namespace zedivi::inline engine
