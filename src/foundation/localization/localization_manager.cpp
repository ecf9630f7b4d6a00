/*
 * Keeps the table of texts for the current language, and writes numbers, dates and counts in that
 * language's manner. The first lookup loads the table for the version stored in the preferences,
 * from a saved copy if one can be read and otherwise from the built-in file. For a newly announced
 * version, `SetCurrentVersion` comes first and tells whether to download,
 * `GetCompletementURLDownload` then builds the path from the version it set, and
 * `HandleNewLocalizationFile` takes the answer. The preference is written only once a copy of that
 * version has been loaded or saved.
 */
#include "foundation/localization/localization_manager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "foundation/helpers/time_stamps_converter.h"
#include "foundation/platform/device.h"
#include "protocol/codec/byte_converter.h"
#include "protocol/model/card.h"

namespace zedivi::inline foundation {
namespace {

constexpr char kUnsafeVersion[] = "The version is not a plain name";

/// A file worth replacing the table with.
Result<LocalizationFile> ReadLocalizationFile(std::string_view content) {
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  return Attempt([&] {
    auto file = ReadJson<LocalizationFile>(content);
    // This also holds for an empty list, so a file with no entries is refused just like one whose
    // keys are all empty, and the present table is kept.
    if (std::ranges::all_of(file.data, [](const auto& entry) { return entry.key.empty(); })) {
      throw std::runtime_error("The file has no texts");
    }
    return file;
  });
}

// The order of the checks matters: the response must be known to exist before its body is read.
// Each failure carries its own reason for the log.
Result<LocalizationFile> ReadDownload(const HttpResult& download) {
  const auto failed = [](const std::string& reason) { return Result<LocalizationFile>::Err(Exception(reason)); };
  if (!download.error.empty()) return failed(download.error);
  if (!download.response) return failed("Response is null");
  if (!download.IsSuccess()) return failed(download.Problem());
  const auto file = ReadLocalizationFile(protocol::ByteConverter::ByteToString(download.response->body));
  // The version becomes part of a saved file's name and of the next download's path, so a file
  // with any other kind of version is refused whole.
  return file.IsOk() && !IsPlainName(file.Value().version) ? failed(kUnsafeVersion) : file;
}

void LogFailedDownload(std::string_view version, std::string_view reason, std::string_view url) {
  LogError("Localization version {}\nError: {}\nUrl: {}", version, reason, url);
}

/// A folder's name written into a format.
std::string EscapedForFormat(std::string text) { return ReplaceAll(ReplaceAll(text, "{", "{{"), "}", "}}"); }

}  // namespace

std::string Localize(std::string_view key) { return LocalizationManager::Instance().Get(key); }

std::string Localize(std::string_view key, std::initializer_list<Placeholder> placeholders) {
  return FillPlaceholders(Localize(key), placeholders);
}

std::string LocalizeCount(std::string_view key, double count, std::initializer_list<Placeholder> placeholders,
                          std::string_view fallbackText) {
  auto& texts = LocalizationManager::Instance();
  // English has a singular for exactly 1, French for everything from 0 to below 2: a count of 0 or
  // 1.5 is plural in English and singular in French.
  const bool one = texts.LanguageIsEnglish() ? count == 1 : count >= 0 && count < 2;
  return FillPlaceholders(one ? texts.GetWithOrWithoutSuffix(key, "ONE", fallbackText) : texts.Get(key, fallbackText),
                          placeholders);
}

std::string LocalizeNumber(double number) { return LocalizationManager::Instance().GetNumberStringFormat(number); }

LocalizationManager& LocalizationManager::Instance() { return Global<LocalizationManager>(); }

// The folder becomes part of a format string, so its braces are doubled: a folder `a{b}` is stored
// as `a{{b}}` and comes out as `a{b}` again. Only {0} and {1} are left to fill.
LocalizationManager::LocalizationManager()
    : persistentLocaleFilePath_(EscapedForFormat(TheHost().Settings().dataFolder.string()) + "/zedivi_{0}_{1}.json") {
  RetrieveDeviceOrForcedLanguage();
}

// A language forced earlier wins over the device's. Observers are told in either case, even when
// the language is the same as before.
void LocalizationManager::RetrieveDeviceOrForcedLanguage() {
  if (Prefs().Has(ForcedLanguagePrefKey)) {
    language_ = Prefs().GetString(ForcedLanguagePrefKey);
  } else {
    RetrieveDeviceLanguage();
  }
  languageChanged_.OnNext({});
}

void LocalizationManager::RetrieveDeviceLanguage() {
  // Any device culture other than French gets English.
  language_ = CultureOf(GetLocale::GetDefaultLocale()) == Culture::French ? French : English;
}

void LocalizationManager::ForceLanguage(std::string lang) {
  language_ = std::move(lang);
  // Stored before observers are told, so that one which calls `RetrieveDeviceOrForcedLanguage`
  // finds the new language.
  Prefs().SetString(ForcedLanguagePrefKey, language_);
  Prefs().Save();
  languageChanged_.OnNext({});
}

bool LocalizationManager::LanguageIsEnglish() {
  // With no language set, it is retrieved again here, which also notifies the observers.
  if (language_.empty()) RetrieveDeviceOrForcedLanguage();
  return language_ == English;
}

std::string LocalizationManager::GetLanguageWithoutUnderScore() const { return ReplaceAll(language_, "_", "-"); }

// The pointer is into the table and holds only until `ParseTrad` next replaces it, so callers copy
// the text at once.
const std::string* LocalizationManager::Find(std::string_view key) {
  EnsureLoaded();
  const auto found = trad_.find(key);
  return found == trad_.end() ? nullptr : &found->second;
}

std::string LocalizationManager::NotFoundMessage(std::string_view key) const {
  return fmt::format(R"(Key "{}" not found in trad dictionary "{}")", key, currentVersion_);
}

// An empty fallback counts as none. A key that is present with an empty text is found, and gives
// that empty text. The set records a missing key once, but the warning is repeated at each call.
std::string LocalizationManager::Get(std::string_view key, std::string_view fallbackText) {
  if (const auto* text = Find(key)) return *text;
  if (!fallbackText.empty()) return std::string(fallbackText);
  missingKeys_.emplace(key);
  LogWarning("{}", NotFoundMessage(key));
  return std::string(key);
}

// Unlike `Get`, this neither warns nor records the key as missing; the caller decides what the
// error means.
Result<std::string, ArgumentOutOfRangeException> LocalizationManager::TryGet(std::string_view key) {
  using Answer = Result<std::string, ArgumentOutOfRangeException>;
  const auto* text = Find(key);
  return text ? Answer::Ok(*text) : Answer::Err({"key", std::string(key), NotFoundMessage(key)});
}

std::string LocalizationManager::GetWithOrWithoutSuffix(std::string_view key, std::string_view suffix,
                                                        std::string_view fallBack) {
  const std::string suffixed = fmt::format("{}_{}", key, suffix);
  // The plain key is used only when it exists and the suffixed one does not. With key `COINS` and
  // suffix `ONE`, `COINS_ONE` is tried first, then `COINS`. When both are missing, `Get` receives
  // `COINS_ONE`, so that is the name in the warning.
  return Get(!Find(suffixed) && Find(key) ? key : suffixed, fallBack);
}

std::string LocalizationManager::GetSeasonName(std::string_view seasonNameKey) {
  return GetWithOrWithoutSuffix("LEAGUE_SEASON_NAME", seasonNameKey);
}

// A missing season is not recorded or warned of here. A debug build shows its key instead, as in
// `Spring (S3)`.
std::string LocalizationManager::GetSeasonName(std::string_view seasonNameKey, std::string_view fallback) {
  if (const auto* text = Find(fmt::format("LEAGUE_SEASON_NAME_{}", seasonNameKey))) return *text;
  return kDebugBuild ? fmt::format("{} ({})", fallback, seasonNameKey) : std::string(fallback);
}

std::string LocalizationManager::GetNumberStringFormat(double number, int decimalDigits, bool hideZeros) const {
  // The two styles need separate caches, since the same count of decimals gives different formats:
  // 2 gives `#,##0.##` when zeros are hidden and `N2` when they are kept. A negative count is
  // treated as 0.
  auto& formats = hideZeros ? hideZerosNumberFormat_ : doNotHideZerosNumberFormat_;
  auto format = formats.find(decimalDigits);
  if (format == formats.end()) {
    const size_t decimals = std::max(decimalDigits, 0);
    format =
        formats.emplace(decimalDigits, hideZeros ? "#,##0." + std::string(decimals, '#') : fmt::format("N{}", decimals))
            .first;
  }
  return FormatNumber(number, GetCulture(), format->second);
}

std::string LocalizationManager::GetIntegerStringEnding(std::string_view integerString) {
  if (!LanguageIsEnglish()) return integerString == "1" ? "er" : "ème";
  // The teens are the exception: `21` ends in 1 but not in 11 and gets `st`, while `11` and `112`
  // fail their rows and fall through to `th`.
  for (const auto& [digit, teen, ending] : {std::tuple{'1', "11", "st"}, {'2', "12", "nd"}, {'3', "13", "rd"}}) {
    if (integerString.ends_with(digit) && !integerString.ends_with(teen)) return ending;
  }
  return "th";
}

std::string LocalizationManager::GetLocalizationCurrency(std::string_view currencyCode) const {
  return std::string(currencyCode == "EUR" ? "€" : currencyCode);
}

std::string LocalizationManager::GetDate(int32_t unixTimeStamp) {
  return FormatDate(TimeStampsConverter::GetDateTimeFromUnixTimeStamps(unixTimeStamp),
                    LanguageIsEnglish() ? "MM/dd/yyyy" : "dd/MM/yyyy");
}

std::string LocalizationManager::GetCurrentMonthYear() {
  // This is the month in UTC, without the zone's offset that `GetDate` applies.
  const std::string text = FormatDate(std::chrono::floor<std::chrono::seconds>(UtcNow()), "MMMM yyyy",
                                      LanguageIsEnglish() ? cultureEn : cultureFr);
  // French month names are written in lower case, so `janvier 2024` becomes `Janvier 2024`.
  // Cutting by UTF-16 units rather than bytes keeps an accented first letter whole.
  return ToUpper(Utf16Prefix(text, 1)) + Utf16Substring(text, 1);
}

std::string LocalizationManager::GetHourOfDay(int32_t unixTimeStamp) {
  const int hour = TimeStampsConverter::HourOf(TimeStampsConverter::GetDateTimeFromUnixTimeStamps(unixTimeStamp));
  return std::to_string(hour) + Get("TIMER_HOURS_SYMBOL");
}

void LocalizationManager::EnsureLoaded() {
  if (!loaded_) FetchAdoptedFile();
}

void LocalizationManager::FetchAdoptedFile() {
  FetchLocalizationFile(Prefs().GetString(PlayerPrefLocalizationVersionKey));
}

std::optional<std::filesystem::path> LocalizationManager::SavedCopyPath(std::string_view version) const {
  // Both parts go into a file name, and a forced language may be any string. With no path, nothing
  // is loaded from a saved copy and nothing is written to one.
  if (!IsPlainName(version) || !IsPlainName(language_)) return std::nullopt;
  return std::filesystem::path(fmt::format(fmt::runtime(persistentLocaleFilePath_), version, language_));
}

bool LocalizationManager::PersistantLocaleFileExists(std::string_view version) const {
  const auto path = SavedCopyPath(version);
  return path && FileExists(*path);
}

// On false the table and the current version are as they were, so the caller can turn to another
// source.
bool LocalizationManager::LoadSavedCopy(std::string_view version) {
  if (!PersistantLocaleFileExists(version)) return false;
  const auto path = *SavedCopyPath(version);
  const auto text = Attempt([&] { return ReadTextFile(path); });
  const auto file = text.IsOk() ? ReadLocalizationFile(text.Value()) : Result<LocalizationFile>::Err(text.Error());
  if (file.IsErr()) {
    SetAsideDamagedFile(path, file.Error().Message());
    return false;
  }
  ParseTrad(file.Value().data);
  // The version is the one written inside the file, not the one asked for.
  currentVersion_ = file.Value().version;
  return true;
}

void LocalizationManager::FetchLocalizationFile(std::string_view version) {
  // Set before any reading, so that a failed load is not tried again at every lookup.
  loaded_ = true;
  if (LoadSavedCopy(version)) return;
  // The texts of a language that has no file of its own are the English ones.
  const std::string builtIn = CultureOf(language_) == Culture::French ? French : English;
  Guarded([&] {
    const auto path = TheHost().Settings().assetFolder / fmt::format(fmt::runtime(localeFilePath_), builtIn);
    currentVersion_ = ParseContent(ReadTextFile(path));
  });
}

// Empty and unreadable texts differ: an empty one clears the table and gives an empty version,
// while an unreadable one keeps the table and returns the current version, so that assigning the
// result changes nothing.
std::string LocalizationManager::ParseContent(std::string_view content) {
  if (content.empty()) {
    ParseTrad({});
    LogWarning("The localization file is empty");
    return {};
  }
  const auto file = ReadLocalizationFile(content);
  if (file.IsErr()) {
    LogError("#Localization# The file cannot be read: {}", file.Error().Message());
    return currentVersion_;
  }
  ParseTrad(file.Value().data);
  return file.Value().version;
}

void LocalizationManager::ParseTrad(const std::vector<LocalizationKeyValue>& entries) {
  // Entries given directly count as a load too; otherwise the next lookup would replace them with
  // the adopted file.
  loaded_ = true;
  trad_.clear();
  trad_.reserve(entries.size());
  for (const auto& [key, value] : entries) {
    // The first entry of a repeated key stays, and later ones are only logged.
    if (!trad_.emplace(key, value).second) LogError("Duplicated key : {}", key);
  }
}

bool LocalizationManager::SetCurrentVersion(const std::string& networkVersion) {
  // Without a load first, the current version would still be empty and the comparison below would
  // mean nothing.
  EnsureLoaded();
  if (networkVersion == currentVersion_) return false;
  if (!IsPlainName(networkVersion)) {
    LogFailedDownload(Utf16Prefix(networkVersion, 64), kUnsafeVersion, "");
    return false;
  }
  // Set ahead of the download because the download's path is built from it. Until the answer is
  // handled, the table still holds the earlier texts.
  currentVersion_ = networkVersion;
  if (!LoadSavedCopy(networkVersion)) return true;
  Prefs().SetString(PlayerPrefLocalizationVersionKey, currentVersion_);
  return false;
}

std::string LocalizationManager::GetCompletementURLDownload() const {
  return fmt::format("translations/plugin/{}/messages-{}.json", currentVersion_, language_);
}

void LocalizationManager::HandleNewLocalizationFile(const HttpResult& download, std::string_view url) {
  const auto file = ReadDownload(download);
  if (file.IsErr()) {
    LogFailedDownload(currentVersion_, file.Error().Message(), url);
    // This also takes back the version that `SetCurrentVersion` had set. Once the adopted file is
    // loaded, a new announcement of the failed version asks for the download again.
    return FetchAdoptedFile();
  }
  ParseTrad(file.Value().data);
  currentVersion_ = file.Value().version;

  // A copy that cannot be saved still serves this run, and is downloaded again by the next.
  const auto path = SavedCopyPath(currentVersion_);
  if (!path) return;
  LogDebug("#Localization# Try save localization: \"{}\"", path->string());
  Guarded([&] {
    // The body is saved as it came, and the preference follows the write: if writing throws, the
    // preference still names the earlier version.
    WriteTextFile(*path, protocol::ByteConverter::ByteToString(download.response->body));
    Prefs().SetString(PlayerPrefLocalizationVersionKey, currentVersion_);
  });
}

}  // namespace zedivi::inline foundation

namespace zedivi::protocol {

// Gives the protocol layer its texts through the same table, so an unknown token is shown as
// itself and recorded as missing.
std::string TokenText(std::string_view token) { return Localize(token); }

}  // namespace zedivi::protocol
