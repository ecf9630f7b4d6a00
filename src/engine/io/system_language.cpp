/*
 * Turns a locale string into a `SystemLanguage` and a `SystemLanguage` into its English name. The
 * locale is lowered and cut at its first separator; the part before it is looked up in a table of
 * codes, and the part after it matters only for Chinese, where it decides between the two ways of
 * writing. What is not recognised ends as `Unknown` in both directions. Nothing here keeps state,
 * and the names are constants, so the views returned stay valid.
 */
#include "engine/io/system_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace zedivi::inline engine {
namespace {

using enum SystemLanguage;

/// By two-letter code; Norwegian's written forms and Serbian, Croatian and Bosnian share one entry each.
constexpr auto kByCode = std::to_array<std::pair<std::string_view, SystemLanguage>>({
    {"af", Afrikaans},  {"ar", Arabic},        {"be", Belarusian}, {"bg", Bulgarian},     {"bs", SerboCroatian},
    {"ca", Catalan},    {"cs", Czech},         {"da", Danish},     {"de", German},        {"el", Greek},
    {"en", English},    {"es", Spanish},       {"et", Estonian},   {"eu", Basque},        {"fi", Finnish},
    {"fo", Faroese},    {"fr", French},        {"he", Hebrew},     {"hi", Hindi},         {"hr", SerboCroatian},
    {"hu", Hungarian},  {"id", Indonesian},    {"in", Indonesian}, {"is", Icelandic},     {"it", Italian},
    {"iw", Hebrew},     {"ja", Japanese},      {"ko", Korean},     {"lt", Lithuanian},    {"lv", Latvian},
    {"nb", Norwegian},  {"nl", Dutch},         {"nn", Norwegian},  {"no", Norwegian},     {"pl", Polish},
    {"pt", Portuguese}, {"ro", Romanian},      {"ru", Russian},    {"sh", SerboCroatian}, {"sk", Slovak},
    {"sl", Slovenian},  {"sr", SerboCroatian}, {"sv", Swedish},    {"th", Thai},          {"tr", Turkish},
    {"uk", Ukrainian},  {"vi", Vietnamese},
});

// Indexed by the enum's value, so the order must be exactly that of `SystemLanguage`, with
// `Unknown` last in both. The size comes from `Unknown`, 42 + 1 = 43: one name too many does not
// compile, but one too few does, and leaves an empty name at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Unknown) + 1> kNames = {"Afrikaans",
                                                                                   "Arabic",
                                                                                   "Basque",
                                                                                   "Belarusian",
                                                                                   "Bulgarian",
                                                                                   "Catalan",
                                                                                   "Czech",
                                                                                   "Danish",
                                                                                   "Dutch",
                                                                                   "English",
                                                                                   "Estonian",
                                                                                   "Faroese",
                                                                                   "Finnish",
                                                                                   "French",
                                                                                   "German",
                                                                                   "Greek",
                                                                                   "Hebrew",
                                                                                   "Hungarian",
                                                                                   "Icelandic",
                                                                                   "Indonesian",
                                                                                   "Italian",
                                                                                   "Japanese",
                                                                                   "Korean",
                                                                                   "Latvian",
                                                                                   "Lithuanian",
                                                                                   "Norwegian",
                                                                                   "Polish",
                                                                                   "Portuguese",
                                                                                   "Romanian",
                                                                                   "Russian",
                                                                                   "SerboCroatian",
                                                                                   "Slovak",
                                                                                   "Slovenian",
                                                                                   "Spanish",
                                                                                   "Swedish",
                                                                                   "Thai",
                                                                                   "Turkish",
                                                                                   "Ukrainian",
                                                                                   "Vietnamese",
                                                                                   "ChineseSimplified",
                                                                                   "ChineseTraditional",
                                                                                   "Hindi",
                                                                                   "Unknown"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The parameter is an unsigned char because `std::tolower` is undefined for negative values,
  // which a plain char can have for bytes beyond ASCII.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

/// Traditional characters are written in Taiwan, Hong Kong and Macao, or wherever the script says so.
bool WritesTraditionalChinese(std::string_view rest) {
  // `rest` must be in lower case already, as these parts are. Each one counts only as a whole
  // piece between separators, not as letters inside a longer piece.
  for (const std::string_view part : {"hant", "tw", "hk", "mo"}) {
    // Goes on after a find that was no whole piece. In "xtw_tw" the first "tw" follows an "x" and
    // is passed over, and the second, at 4, follows "_" and ends the string, so it counts.
    for (size_t at = rest.find(part); at != std::string_view::npos; at = rest.find(part, at + 1)) {
      const bool starts = at == 0 || rest[at - 1] == '_' || rest[at - 1] == '-';
      const size_t end = at + part.size();
      // A dot also ends a piece, since an encoding may follow the region: "zh_TW.Big5" leaves
      // "tw.big5" here, and "tw" ends at the dot.
      const bool ends = end == rest.size() || rest[end] == '_' || rest[end] == '-' || rest[end] == '.';
      if (starts && ends) return true;
    }
  }
  return false;
}

}  // namespace

SystemLanguage SystemLanguageOf(std::string_view locale) {
  // Kept in a named variable because `code` and `rest` below are views into it.
  const std::string lower = Lower(locale);
  // For "fr_FR.UTF-8" the cut is at 2, which gives the code "fr" and the rest "fr.utf-8". Without
  // a separator it is `npos`, and the whole string is the code.
  const size_t cut = lower.find_first_of("_-.@");
  const std::string_view code = std::string_view(lower).substr(0, cut);
  // The check for `npos` is needed because `npos + 1` wraps to 0, which would make the rest the
  // whole locale again.
  const std::string_view rest = cut == std::string::npos ? std::string_view() : std::string_view(lower).substr(cut + 1);
  // Chinese is not in the table, so it is settled before the lookup. "zh_Hant_TW" is traditional
  // by its script, "zh-HK" by its region, while "zh" and "zh_Hans_CN" match none of the parts and
  // are simplified.
  if (code == "zh") return WritesTraditionalChinese(rest) ? ChineseTraditional : ChineseSimplified;
  // Compares the code with the first half of each pair. Several codes may lead to one language, as
  // the older "in" and "iw" do beside "id" and "he". An empty locale or a code such as "c" finds
  // nothing and gives `Unknown`.
  const auto found = std::ranges::find(kByCode, code, &std::pair<std::string_view, SystemLanguage>::first);
  return found == kByCode.end() ? Unknown : found->second;
}

std::string_view SystemLanguageName(SystemLanguage language) {
  const auto index = static_cast<size_t>(language);
  // A value outside the enum gets the last name, "Unknown"; a negative one becomes a huge index in
  // the cast and lands there too.
  return index < kNames.size() ? kNames[index] : kNames.back();
}

}  // namespace zedivi::inline engine
