#pragma once

#include <string>
#include <string_view>

#include "foundation/helpers/placeholders.h"

namespace zedivi::inline foundation {

/// The text of a key in the current language. A missing key shows as itself and is reported.
std::string Localize(std::string_view key);

/// `Localize("GIFT_FROM", {{"%USER_NAME%", name}, {"%CHIPS%", LocalizeNumber(chips)}})`
std::string Localize(std::string_view key, std::initializer_list<Placeholder> placeholders);

/// The text of a key for a count: its `_ONE` form where the current language reads the count as one (English 1 only,
/// French 0 and 1), when the file has that form; the key's own text otherwise, or `fallbackText` where the file has
/// neither.
std::string LocalizeCount(std::string_view key, double count, std::initializer_list<Placeholder> placeholders,
                          std::string_view fallbackText = {});

/// A whole number with the current language's digit groups.
std::string LocalizeNumber(double number);

}  // namespace zedivi::inline foundation
