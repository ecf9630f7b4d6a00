#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Lengths and limits that a player or a server sees count UTF-16 units.

namespace zedivi::inline engine {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at `offset`, which must be inside the text, and moves past it. A malformed byte reads as the
/// replacement character.
char32_t NextCodePoint(std::string_view text, size_t& offset);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(char32_t point);
std::string ToUtf8(std::u32string_view text);
/// Half a pair becomes the replacement character.
std::string ToUtf8(std::u16string_view text);

size_t Utf16Length(std::string_view text);
/// The longest start of the text that is at most `units` long; a pair is never split.
std::string Utf16Prefix(std::string_view text, size_t units);
/// What follows the first `start` units, cut to `units`; a pair is never split.
std::string Utf16Substring(std::string_view text, size_t start, size_t units = SIZE_MAX);
/// Where the character that starts at `at` ends: a letter with its accents, or an emoji with its joined parts,
/// skin tone, variation or flag's other half.
size_t EndOfCharacter(std::string_view text, size_t at);
/// The longest start of the text that is at most `units` long and made of whole characters.
std::string CharacterPrefix(std::string_view text, size_t units);

std::vector<uint8_t> ToBytes(std::string_view text);
/// The bytes as text, with anything malformed replaced.
std::string ToText(std::span<const uint8_t> bytes);
/// The same memory seen the other way, unchanged.
std::span<const uint8_t> AsBytes(std::string_view text);
std::string_view AsChars(std::span<const uint8_t> bytes);

/// Letter by letter and accents kept, as both English and French do.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Negative, zero or positive, in the order of an English or French dictionary: letter by letter whatever their
/// accents and case; then, between texts of the same letters, the unaccented letter first, and then the small one.
int CultureCompare(std::string_view a, std::string_view b);

/// Without the white space at both ends, no-break spaces included.
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
/// Every piece, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A decimal number with an optional sign and surrounding blanks; nothing for any other text, or one that does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace zedivi::inline engine
