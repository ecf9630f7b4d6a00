#pragma once

#include <string_view>

// The languages that a device can be set to, as the game names them in what it reports.

namespace zedivi::inline engine {

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Hindi,
  Unknown
};

/// The language of a locale such as "fr_FR", "pt-BR" or "zh_Hant_TW". Chinese is simplified unless its script or its
/// region says otherwise; a language that the list lacks is `Unknown`.
SystemLanguage SystemLanguageOf(std::string_view locale);

/// Its name in English, in one word: "English", "ChineseSimplified".
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace zedivi::inline engine
