#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/culture.h"
#include "engine/rx/subject.h"
#include "foundation/localization/localize.h"
#include "foundation/result/result.h"

namespace zedivi::inline engine {
struct HttpResult;
}

namespace zedivi::inline foundation {

struct LocalizationKeyValue {
  std::string key;
  std::string value;

  const std::string& Key() const { return key; }
  const std::string& Value() const { return value; }
  void Fields(auto& field) { field("key", key)("value", value); }
};

struct LocalizationFile {
  std::string lang;
  std::string version;
  std::vector<LocalizationKeyValue> data;

  const std::string& Lang() const { return lang; }
  const std::string& Version() const { return version; }
  const std::vector<LocalizationKeyValue>& Data() const { return data; }
  void Fields(auto& field) { field("lang", lang)("version", version)("data", data); }
};

/// The source of every text that the player reads, and of the language's way of writing numbers and dates.
/// Texts come from the built-in file, or from the saved copy of one that the asset server announced.
class LocalizationManager {
 public:
  static constexpr char English[] = "en_US";
  static constexpr char French[] = "fr_FR";
  static constexpr char ForcedLanguagePrefKey[] = "ForcedLanguage";
  static constexpr char PlayerPrefLocalizationVersionKey[] = "LocalizationVersion";
  static constexpr Culture cultureFr = Culture::French;
  static constexpr Culture cultureEn = Culture::English;

  static LocalizationManager& Instance();
  LocalizationManager();

  // Language. A change takes effect on the texts at the next `FetchLocalizationFile`.

  void RetrieveDeviceOrForcedLanguage();
  void RetrieveDeviceLanguage();
  void ForceLanguage(std::string lang);
  bool LanguageIsEnglish();
  const std::string& GetDeviceLanguage() const { return language_; }
  std::string GetLanguageWithoutUnderScore() const;
  Culture GetCulture() const { return CultureOf(language_); }
  IObservable<Unit>& LanguageChanged() { return languageChanged_; }

  // Texts. With no fallback, a missing key is warned of and stands for its own text.

  std::string Get(std::string_view key, std::string_view fallbackText = {});
  Result<std::string, ArgumentOutOfRangeException> TryGet(std::string_view key);
  std::string GetWithOrWithoutSuffix(std::string_view key, std::string_view suffix, std::string_view fallBack = {});
  std::string GetSeasonName(std::string_view seasonNameKey);
  std::string GetSeasonName(std::string_view seasonNameKey, std::string_view fallback);
  /// Every key that has been shown in place of its text.
  const std::set<std::string>& MissingKeys() const { return missingKeys_; }

  // Formats.

  std::string GetNumberStringFormat(double number, int decimalDigits = 0, bool hideZeros = true) const;
  /// The ordinal suffix to write after that number.
  std::string GetIntegerStringEnding(std::string_view integerString);
  std::string GetLocalizationCurrency(std::string_view currencyCode) const;
  std::string GetDate(int32_t unixTimeStamp);
  std::string GetCurrentMonthYear();
  std::string GetHourOfDay(int32_t unixTimeStamp);

  // Files.

  /// Loads the saved copy of that version, or the built-in file when there is no sound one.
  void FetchLocalizationFile(std::string_view version);
  /// Replaces the table and gives the file's version. A text that cannot be read changes nothing.
  std::string ParseContent(std::string_view content);
  void ParseTrad(const std::vector<LocalizationKeyValue>& entries);
  bool PersistantLocaleFileExists(std::string_view version) const;
  /// True when that version has to be downloaded.
  bool SetCurrentVersion(const std::string& networkVersion);
  const std::string& CurrentVersion() const { return currentVersion_; }
  /// To be joined to the asset server's address.
  std::string GetCompletementURLDownload() const;
  /// Adopts and saves a sound file beside the earlier copies; after anything else the last adopted texts are loaded
  /// again.
  void HandleNewLocalizationFile(const HttpResult& download, std::string_view url);

 private:
  /// Whoever asks before the loading scene has fetched a file gets the last adopted one.
  void EnsureLoaded();
  void FetchAdoptedFile();
  bool LoadSavedCopy(std::string_view version);
  std::optional<std::filesystem::path> SavedCopyPath(std::string_view version) const;
  const std::string* Find(std::string_view key);
  std::string NotFoundMessage(std::string_view key) const;

  std::string language_;
  /// The built-in file of a language, under the asset folder.
  const std::string localeFilePath_ = "localization/messages-{0}.json";
  /// A saved copy: the version, then the language.
  const std::string persistentLocaleFilePath_;
  std::string currentVersion_;
  bool loaded_ = false;
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  /// Looked up at every text that a screen localizes, a row's as it scrolls into sight among them.
  std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> trad_;
  std::set<std::string> missingKeys_;
  /// The number formats built so far, by count of decimals.
  mutable std::map<int32_t, std::string> hideZerosNumberFormat_, doNotHideZerosNumberFormat_;
  Subject<Unit> languageChanged_;
};

}  // namespace zedivi::inline foundation
