/*
 * Writes numbers, dates and texts with numbered placeholders in the manner of a culture, and reads
 * dates back. Dates go both ways through `FieldsOf`, which splits a pattern into fields:
 * `FormatDate` writes a value for each, and `ParseDate` takes the same fields off the front of a
 * text in the same order. A change to how patterns are split therefore affects writing and reading
 * alike. Nothing is kept between calls. Input that does not fit gives an empty optional for a
 * date, and a logged warning for a placeholder.
 */
#include "engine/io/culture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {
namespace {

namespace chrono = std::chrono;

// The order matters, as names are found by index: months start at January, and days at Sunday,
// which `weekday::c_encoding` numbers 0.
struct Names {
  std::array<std::string_view, 12> months;
  std::array<std::string_view, 12> shortMonths;
  std::array<std::string_view, 7> days;
  std::array<std::string_view, 7> shortDays;
};

constexpr Names kEnglish{{"January", "February", "March", "April", "May", "June", "July", "August", "September",
                          "October", "November", "December"},
                         {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
                         {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
                         {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}};
constexpr Names kFrench{
    {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre",
     "décembre"},
    {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."},
    {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."}};
// Indexed by the half of the day: 0 before noon, 1 from noon on.
constexpr std::array<std::string_view, 2> kHalfDays{"AM", "PM"};

/// A run of one pattern letter, or with no letter, a text to copy.
struct Field {
  // Zero marks a text to copy.
  char letter = 0;
  // The length of the run, which is also the fewest digits that a number is written or read with.
  size_t width = 0;
  // A view into the pattern, so the fields must not outlive the caller's text.
  std::string_view text;
  /// Set when the field is written as a name rather than a number.
  std::span<const std::string_view> names;
};

// Expands a one-letter standard pattern for the culture, then cuts the result into runs. A lone
// "d" is thus the short date, "dd/MM/yyyy" in French, and not the day's number.
std::vector<Field> FieldsOf(std::string_view pattern, Culture culture) {
  const auto pick = [&](const char* invariant, const char* english, const char* french) {
    return culture == Culture::French ? french : culture == Culture::English ? english : invariant;
  };
  // Chosen before "r" is replaced by its long form below, since that pattern has English names in
  // French too.
  const Names& names = culture == Culture::French && pattern != "r" ? kFrench : kEnglish;
  if (pattern == "d") pattern = pick("MM/dd/yyyy", "M/d/yyyy", "dd/MM/yyyy");
  if (pattern == "t") pattern = pick("HH:mm", "h:mm tt", "HH:mm");
  if (pattern == "G") pattern = pick("MM/dd/yyyy HH:mm:ss", "M/d/yyyy h:mm:ss tt", "dd/MM/yyyy HH:mm:ss");
  if (pattern == "y") pattern = pick("yyyy MMMM", "MMMM yyyy", "MMMM yyyy");
  if (pattern == "r") pattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

  std::vector<Field> fields;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    // A run that reaches the end finds no other character, and `min` turns that `npos` into the
    // length left.
    size_t width = std::min(pattern.find_first_not_of(letter), pattern.size());
    Field& field = fields.emplace_back();
    if (letter == '\'') {
      // "'GMT'" gives the text GMT and a width of 5. With no closing quote, the rest of the
      // pattern is the text, and the width is held to what is left.
      field.text = pattern.substr(1, pattern.find('\'', 1) - 1);
      width = std::min(field.text.size() + 2, pattern.size());
    } else if (std::string_view("dMyHhmst").find(letter) == pattern.npos) {
      field.text = pattern.substr(0, width);
    } else {
      field = {letter, width};
      // One or two letters stand for a number, three for the short name and more for the full one.
      if (letter == 'd' && width > 2) field.names = width == 3 ? names.shortDays : names.days;
      if (letter == 'M' && width > 2) field.names = width == 3 ? names.shortMonths : names.months;
      if (letter == 't') field.names = kHalfDays;
    }
    pattern.remove_prefix(width);
  }
  return fields;
}

/// Takes a field's number, or the index of its name, off the front of the text.
std::optional<int> TakeField(std::string_view& text, const Field& field) {
  // Within each list no name is the start of another, so the first match is the only one possible.
  // Case and accents must match exactly.
  for (size_t i = 0; i < field.names.size(); ++i) {
    if (!text.starts_with(field.names[i])) continue;
    text.remove_prefix(field.names[i].size());
    return static_cast<int>(i);
  }
  // Takes up to two digits, or more if the field is wider: "M" reads both "7" and "12", while "MM"
  // refuses "7/". The limit lets "HHmm" split "0930" into 09 and 30.
  const size_t digits = std::min({text.find_first_not_of("0123456789"), text.size(), std::max<size_t>(field.width, 2)});
  if (!field.names.empty() || digits < field.width) return std::nullopt;
  const std::optional<int> number = ParseInt(text.substr(0, digits));
  text.remove_prefix(digits);
  return number;
}

}  // namespace

// Only the part before the first separator counts, so "fr_CA.UTF-8" is French. Any other language,
// or an empty one, is English.
Culture CultureOf(std::string_view language) {
  return EqualsIgnoreCase(language.substr(0, language.find_first_of("-_.")), "fr") ? Culture::French : Culture::English;
}

std::string FormatNumber(double number, Culture culture, int decimals, bool hideZeros) {
  if (!std::isfinite(number)) return std::isnan(number) ? "NaN" : number < 0 ? "-∞" : "∞";
  decimals = std::clamp(decimals, 0, 15);
  // Rounded from its 15 significant digits, so that 1.005 counts as a half.
  const double scaled = std::abs(number) * std::pow(10.0, decimals);
  // 1.005 to two decimals scales to 100.49999999999999, becomes 100.5 at 15 digits and rounds to
  // 101, hence "1.01". From 1e14 on, the digits before the point fill all 15, so the value is
  // rounded as it is.
  const double units = std::round(scaled < 1e14 ? *ParseDouble(fmt::format("{:.15g}", scaled)) : scaled);
  // Padded so that a digit remains before the point: 0.05 to two decimals is 5 units, "005", cut
  // into "0" and "05".
  std::string whole = fmt::format("{:0{}.0f}", units, decimals + 1);
  std::string fraction = whole.substr(whole.size() - decimals);
  whole.resize(whole.size() - decimals);
  // A fraction of zeros alone finds nothing, and `npos + 1` wraps to 0: it becomes empty, and its
  // separator is left out below.
  if (hideZeros) fraction.resize(fraction.find_last_not_of('0') + 1);

  const bool french = culture == Culture::French;
  // Works from the right, so an insertion does not shift the places still to come: 1234567 is
  // split at 4, then at 1.
  for (size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, french ? "\u00A0" : ",");
  // The sign depends on the rounded units too, so -0.001 to two decimals is "0.00" without a
  // minus.
  return (number < 0 && units > 0 ? "-" : "") + whole + (fraction.empty() ? "" : french ? "," : ".") + fraction;
}

std::string FormatNumber(double number, Culture culture, std::string_view format) {
  if (format.starts_with('N')) {
    int decimals = 0;
    // For a bare "N" the parse fails and leaves `decimals` at 0.
    std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
    return FormatNumber(number, culture, decimals, false);
  }
  const size_t point = format.find('.');
  // Each # after the point allows one decimal, dropped if it is a trailing zero: "0.##" writes 1.5
  // as "1.5".
  const auto decimals = point == std::string_view::npos ? 0 : std::ranges::count(format.substr(point + 1), '#');
  return FormatNumber(number, culture, static_cast<int>(decimals), true);
}

std::string FormatDate(chrono::sys_seconds time, std::string_view pattern, Culture culture) {
  // Rounded down rather than towards zero, so that times before 1970 work: one second before it is
  // 31 December 1969 with 86399 seconds gone.
  const chrono::sys_days day = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(day);
  const int seconds = static_cast<int>((time - day).count());
  const auto valueOf = [&](const Field& field) -> int {
    const bool named = !field.names.empty();
    switch (field.letter) {
      case 'd': return named ? chrono::weekday(day).c_encoding() : static_cast<unsigned>(date.day());
      // A name's index starts at 0 and a month's number at 1; `named` counts as 1 to make up the
      // difference.
      case 'M': return static_cast<unsigned>(date.month()) - named;
      case 'y': return static_cast<int>(date.year()) % (field.width > 2 ? 100000 : 100);
      case 'H': return seconds / 3600;
      // Maps hours to 1 through 12: 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
      case 'h': return (seconds / 3600 + 11) % 12 + 1;
      case 'm': return seconds / 60 % 60;
      case 't': return seconds / (12 * 3600);
      default: return seconds % 60;
    }
  };
  std::string text;
  for (const Field& field : FieldsOf(pattern, culture)) {
    if (!field.letter) {
      text += field.text;
    } else if (field.names.empty()) {
      text += fmt::format("{:0{}}", valueOf(field), field.width);
    } else {
      text += field.names[valueOf(field) % field.names.size()];
    }
  }
  return text;
}

std::optional<chrono::sys_seconds> ParseDate(std::string_view text, std::string_view pattern, Culture culture) {
  // What the pattern leaves out keeps these values, so "10:30" read by "HH:mm" is that time on 1
  // January 1970.
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, afternoon = 0;
  for (const Field& field : FieldsOf(pattern, culture)) {
    if (!field.letter) {
      if (!text.starts_with(field.text)) return std::nullopt;
      text.remove_prefix(field.text.size());
      continue;
    }
    const std::optional<int> value = TakeField(text, field);
    if (!value || (field.letter == 'h' && *value > 12)) return std::nullopt;
    const bool named = !field.names.empty();
    // Years of one or two letters fall in this century: "24" is 2024.
    if (field.letter == 'y') year = *value + (field.width > 2 ? 0 : 2000);
    if (field.letter == 'M') month = *value + named;
    // A weekday's name has to be a known one, but it is not compared with the date.
    if (field.letter == 'd' && !named) day = *value;
    if (field.letter == 'H') hour = *value;
    // 12 becomes 0, and the afternoon's 12 hours are added at the end, so that 12 AM is 0 and 12
    // PM is 12.
    if (field.letter == 'h') hour = *value % 12;
    if (field.letter == 'm') minute = *value;
    if (field.letter == 's') second = *value;
    if (field.letter == 't') afternoon = *value;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Text left over is refused, as is a day that the month lacks, such as 30 February.
  if (!text.empty() || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return chrono::sys_days(date) + chrono::seconds((hour + 12 * afternoon) * 3600 + minute * 60 + second);
}

// Replaces "{0}" by the first argument and so on. An argument's own braces are not looked at
// again, as it goes straight to the output.
std::string FormatCompositeList(std::string_view format, std::span<const std::string> arguments) {
  std::string text;
  bool malformed = false;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    const bool brace = c == '{' || c == '}';
    // A doubled brace stands for itself.
    const bool doubled = brace && i + 1 < format.size() && format[i + 1] == c;
    if (!brace || doubled) {
      if (doubled) ++i;
      text += c;
      continue;
    }
    // A single closing brace has no placeholder to end, so it is handled as malformed.
    const size_t close = c == '{' ? format.find('}', i) : format.npos;
    const std::vector<std::string> item =
        close == format.npos ? std::vector<std::string>{} : Split(format.substr(i + 1, close - i - 1), ':');
    const std::optional<int> index = item.empty() ? std::nullopt : ParseInt(item.front());
    if (!index || *index < 0 || static_cast<size_t>(*index) >= arguments.size()) {
      // Texts come from translators and servers: a brace that opens no placeholder stays as it is written.
      malformed = true;
      text += c;
      continue;
    }
    std::string value = arguments[*index];
    // Zeros in the placeholder's second part set the fewest digits of a whole number, with the
    // minus not counted: "{0:000}" turns -7 into "-007". Other arguments are copied unchanged.
    if (item.size() > 1 && ParseInt64(value)) {
      const size_t sign = value.starts_with('-');
      const size_t width = std::ranges::count(item[1], '0') + sign;
      if (value.size() < width) value.insert(sign, width - value.size(), '0');
    }
    text += value;
    // The loop's own step then moves past the closing brace.
    i = close;
  }
  // Logged once for the whole text, however many braces were wrong.
  if (malformed) LogWarning("Malformed format, shown as it is written: \"{}\"", format);
  return text;
}

}  // namespace zedivi::inline engine
