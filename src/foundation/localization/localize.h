#pragma once

#include <string>
#include <string_view>

#include "foundation/helpers/placeholders.h"

namespace zedivi::inline foundation {

/// The text of a key in the current language. A missing key shows as itself and is reported.
std::string Localize(std::string_view key);

/// `Localize("GIFT_FROM", {{"%USER_NAME%", name}, {"%CHIPS%", LocalizeNumber(chips)}})`
std::string Localize(std::string_view key, std::initializer_list<Placeholder> placeholders);

/// A whole number with the current language's digit groups.
std::string LocalizeNumber(double number);

}  // namespace zedivi::inline foundation
