/*
 * Decodes UTF-8 into code points and builds on that the counting, cutting, case mapping, comparing
 * and trimming of text. The functions that look at characters read through NextCodePoint, which
 * moves an offset past one code point and yields U+FFFD for a malformed byte, so broken text still
 * moves forward instead of failing. Cuts are found as byte offsets and then taken with `substr`,
 * which leaves the kept bytes unchanged. Case mapping, comparison and trimming share one locale
 * object, created on first use. Split, Join and ReplaceAll work on plain bytes.
 */
#include "engine/io/text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>
#include <tuple>

namespace zedivi::inline engine {
namespace {

bool IsSurrogate(char32_t point) { return point >= 0xD800 && point <= 0xDFFF; }

size_t UnitsOf(char32_t point) { return point > 0xFFFF ? 2 : 1; }

constexpr char32_t kJoiner = 0x200D;

// A flag is written as two of these in a row; EndOfCharacter pairs them.
bool IsFlagHalf(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

/// An accent, a variation, a skin tone, a keycap, a region's tag or a joiner: part of the character before it.
bool ExtendsCharacter(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == kJoiner ||
         (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

/// The byte offset at which the first `units` units end, moved back when that falls inside a pair.
size_t OffsetOf(std::string_view text, size_t units) {
  size_t offset = 0;
  for (size_t next = 0; next < text.size(); offset = next) {
    const size_t width = UnitsOf(NextCodePoint(text, next));
    // Leaving here skips the loop's `offset = next`, so the offset stays before the character that
    // did not fit. For `a` followed by U+1F600 and 2 units, `a` leaves 1, the pair needs 2, and
    // the result is 1.
    if (width > units) break;
    units -= width;
  }
  return offset;
}

/// The C library's Unicode tables, whatever the user's locale.
locale_t Unicode() {
  static const locale_t locale = [] {
    const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return locale;
}

// Maps point to point, so a letter cannot become two, though the length in bytes may change.
// Malformed bytes come back as U+FFFD.
std::string MapLetters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
  std::u32string points = ToUtf32(text);
  for (char32_t& point : points) point = map(point, Unicode());
  return ToUtf8(points);
}

/// The letter that a Latin letter is written on without its accent, or the point itself.
char32_t BaseLetter(char32_t point) {
  // From U+00C0 to U+00FF; a space keeps the point as it is.
  static constexpr std::u32string_view kLatin1 = U"AAAAAAACEEEEIIIIDNOOOOO OUUUUY saaaaaaaceeeeiiiidnooooo ouuuuy y";
  // The range test keeps the index within the table's 64 entries: U+00E9 reads entry 41, an `e`.
  if (point >= 0xC0 && point <= 0xFF && kLatin1[point - 0xC0] != U' ') return kLatin1[point - 0xC0];
  if (point == 0x152 || point == 0x153) return point == 0x152 ? U'O' : U'o';
  if (point == 0x178) return U'Y';
  return point;
}

/// What each of the three levels of the comparison reads of a text.
struct CultureKey {
  // Each point adds one entry to each level: `letters` drops accent and case, `accents` drops only
  // case, and `capitals` notes where case was dropped. "Été" gives "ete", "été" and true, false,
  // false.
  explicit CultureKey(std::string_view text) {
    for (const char32_t point : ToUtf32(text)) {
      const auto lower = static_cast<char32_t>(towlower_l(point, Unicode()));
      letters.push_back(static_cast<char32_t>(towlower_l(BaseLetter(point), Unicode())));
      accents.push_back(lower);
      capitals.push_back(lower != point);
    }
  }

  std::u32string letters, accents;
  std::vector<bool> capitals;
};

bool IsSpace(char32_t point) {
  return point == 0x85 || point == 0xA0 || point == 0x2007 || point == 0x202F || iswspace_l(point, Unicode());
}

// `from_chars` takes a minus but no plus, so one leading plus is stepped over. In "+-5" it is left
// in place and makes the parse fail.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  const char* begin = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-"));
  const char* end = trimmed.data() + trimmed.size();
  T value{};
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Stopping early refuses "12x", the error covers empty text and values out of range, and the
  // finite test turns away the "inf" and "nan" that `from_chars` reads for a double.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// On a malformed sequence only the lead byte is consumed, so the bytes after it are read again on
// their own and a good character behind a broken one is not lost. The offset passes the rest of
// the sequence only after every check. An offset at or past the end makes `at` throw.
char32_t NextCodePoint(std::string_view text, size_t& offset) {
  const auto lead = static_cast<uint8_t>(text.at(offset++));
  if (lead < 0x80) return lead;
  const size_t following = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (following == 0 || following > text.size() - offset) return kReplacementCharacter;
  // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. 0xC3 0xA9
  // gives 3, then 3 << 6 | 0x29, which is U+00E9.
  char32_t point = lead & (0x3F >> following);
  for (size_t i = 0; i < following; ++i) {
    const auto byte = static_cast<uint8_t>(text[offset + i]);
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    point = point << 6 | (byte & 0x3F);
  }
  // The smallest value that needs each length. Anything lower is an overlong form, such as 0xC0
  // 0xAF for a slash, and is refused.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (point < kSmallest[following] || point > 0x10FFFF || IsSurrogate(point)) return kReplacementCharacter;
  offset += following;
  return point;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string points;
  for (size_t offset = 0; offset < text.size();) points += NextCodePoint(text, offset);
  return points;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t point : ToUtf32(text)) {
    // U+1F600 less 0x10000 is 0xF600, whose bits above the lowest ten give 0xD83D; the lowest ten
    // give 0xDE00. The second half needs no subtraction, since 0x10000 has those ten bits clear.
    if (point > 0xFFFF) units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
    units += static_cast<char16_t>(point > 0xFFFF ? 0xDC00 + (point & 0x3FF) : point);
  }
  return units;
}

std::string ToUtf8(char32_t point) {
  if (point > 0x10FFFF || IsSurrogate(point)) point = kReplacementCharacter;
  if (point < 0x80) return std::string(1, static_cast<char>(point));
  const int following = point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
  // The shift leaves the length marker in the low byte, 0xC0, 0xE0 or 0xF0, and the cast drops the
  // rest.
  std::string text(1, static_cast<char>((0xFF80 >> following) | point >> 6 * following));
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
  return text;
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  for (const char32_t point : text) out += ToUtf8(point);
  return out;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t point = text[i];
    // A half without its partner skips this and is replaced by ToUtf8.
    if ((point & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
      point = 0x10000 + ((point & 0x3FF) << 10 | (text[++i] & 0x3FF));
    }
    out += ToUtf8(point);
  }
  return out;
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t offset = 0; offset < text.size();) units += UnitsOf(NextCodePoint(text, offset));
  return units;
}

std::string Utf16Prefix(std::string_view text, size_t units) {
  return std::string(text.substr(0, OffsetOf(text, units)));
}

// A `start` inside a pair moves back to the pair's beginning, so the result then holds the whole
// pair.
std::string Utf16Substring(std::string_view text, size_t start, size_t units) {
  return Utf16Prefix(text.substr(OffsetOf(text, start)), units);
}

size_t EndOfCharacter(std::string_view text, size_t at) {
  if (at >= text.size()) return text.size();
  const auto peek = [&text](size_t from) { return from < text.size() ? NextCodePoint(text, from) : char32_t{0}; };
  const char32_t first = NextCodePoint(text, at);
  // At most one more half is taken, so four in a row make two flags.
  if (IsFlagHalf(first) && IsFlagHalf(peek(at))) NextCodePoint(text, at);
  while (at < text.size() && ExtendsCharacter(peek(at))) {
    // A joiner binds the pictograph after it; before a letter it only ends this character.
    if (NextCodePoint(text, at) == kJoiner && peek(at) >= 0x2000) NextCodePoint(text, at);
  }
  return at;
}

std::string CharacterPrefix(std::string_view text, size_t units) {
  size_t end = 0;
  for (size_t next = 0; next < text.size(); end = next) {
    next = EndOfCharacter(text, end);
    const size_t width = Utf16Length(text.substr(end, next - end));
    // A flag is 4 units long, so a limit of 3 stops before it rather than keeping one half.
    if (width > units) break;
    units -= width;
  }
  return std::string(text.substr(0, end));
}

std::vector<uint8_t> ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string ToText(std::span<const uint8_t> bytes) {
  const std::string_view text = AsChars(bytes);
  std::string out;
  size_t copied = 0;
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    if (NextCodePoint(text, offset) != kReplacementCharacter) continue;
    // `copied` marks how far the input is already in `out`, so good text is appended in whole
    // runs. A genuine U+FFFD also lands here and is written back as itself.
    out.append(text, copied, start - copied).append(ToUtf8(kReplacementCharacter));
    copied = offset;
  }
  return out.append(text, copied);
}

std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view AsChars(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string ToUpper(std::string_view text) { return MapLetters(text, towupper_l); }

std::string ToLower(std::string_view text) { return MapLetters(text, towlower_l); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return a == b || ToUpper(a) == ToUpper(b); }

int CultureCompare(std::string_view a, std::string_view b) {
  const CultureKey first(a), second(b);
  // The tuples weigh all letters before any accent, and all accents before any capital: "cote",
  // "coté", "côte" come in that order.
  const auto order = std::tie(first.letters, first.accents, first.capitals) <=>
                     std::tie(second.letters, second.accents, second.capitals);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

std::string Trim(std::string_view text) {
  // Both start at the end, so a blank text gives an empty range. For " a b ", `begin` settles at 1
  // and `end` at 4, keeping the inner space.
  size_t begin = text.size();
  size_t end = text.size();
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    if (IsSpace(NextCodePoint(text, offset))) continue;
    begin = std::min(begin, start);
    end = offset;
  }
  return std::string(text.substr(begin, end - begin));
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // The `<=` lets a last empty piece through: "a," gives "a" and "", and an empty text gives one
  // empty piece.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) text.append(&piece == pieces.data() ? "" : separator).append(piece);
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  // An empty `from` would match forever, so it leaves the text as it is. The search resumes after
  // each match, so what `to` inserted is not searched again.
  for (size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
    out.append(text, 0, found).append(to);
    text.remove_prefix(found + from.size());
  }
  return out.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace zedivi::inline engine
