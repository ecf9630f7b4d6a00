// Feeds arbitrary bytes to the readers of the files that the game finds on the disk: a `--config` file, the
// preferences, the analytics' preferences, the list of purchased products, a downloaded or saved localization file, the
// ads' price ceilings, the last player's token as the preferences keep it, and a `--set` assignment. The first byte
// chooses the reader; the rest is the file.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "ads/mediation/ceilings.h"
#include "analytics/batch/batch_files.h"
#include "analytics/batch/preferences.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "foundation/config/config_loader.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "sdk/ad_network.h"
#include "shop/iap/save_data.h"
#include "signin/protected_values.h"

namespace {

using namespace zedivi;

void Require(bool holds) {
  if (!holds) std::abort();
}

/// A folder of its own for the run, removed at its end.
const std::filesystem::path& Folder() {
  static const std::filesystem::path* folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zedivi-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    auto* path = new std::filesystem::path(pattern);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(*folder, ignored);
    });
    return path;
  }();
  return *folder;
}

void Write(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// The shipped settings under those of the command line, which the game then reads by their keys.
void LoadConfig(const ConfigOverrides& overrides) {
  try {
    const auto config = LoadShippedConfig(overrides);
    config->GetString("FBPicUrl");
    config->GetInt("GrandSlamGameNumber");
  } catch (const ConfigError&) {
  }
}

void ReadConfig(std::span<const uint8_t> bytes) {
  // As `--config` does.
  const std::filesystem::path file = Folder() / "config.json";
  Write(file, bytes);
  LoadConfig({.files = {file}, .assignments = {"GrandSlamGameNumber=5"}});
}

/// As `--set` does, with the whole input as KEY=VALUE.
void ReadAssignment(std::span<const uint8_t> bytes) { LoadConfig({.assignments = {std::string(AsChars(bytes))}}); }

void ReadPreferences(std::span<const uint8_t> bytes) {
  const std::filesystem::path file = Folder() / "prefs" / "preferences.json";
  Write(file, bytes);
  Preferences preferences(file);
  preferences.GetString("Language");
  preferences.GetInt("Language");
  preferences.GetFloat("Language");
  preferences.SetInt("Fuzz", 1);
}

void ReadAnalyticsPreferences(std::span<const uint8_t> bytes) {
  Write(analytics::FileHelper().GetPreferencesFilePath(), bytes);
  analytics::Preferences preferences;
  preferences.Guid();
  preferences.Write();
}

void ReadPurchases(std::span<const uint8_t> bytes) {
  const auto saved = shop::ReadInAppPurchaseSaveData(std::string(AsChars(bytes)));
  if (!saved) std::abort();
  saved->AddNewPurchasedProduct("zedivi.chips.1");
}

void ReadLocalization(std::span<const uint8_t> bytes) {
  auto& localization = LocalizationManager::Instance();
  HttpResult download{.state = HttpState::Finished, .response = HttpResponse{.status = 200}};
  download.response->body.assign(bytes.begin(), bytes.end());
  localization.HandleNewLocalizationFile(download, "https://assets.example/texts.json");
  localization.ParseContent(AsChars(bytes));
  Localize("INGAME_START_POPUP_TARGET", {{"%GAME%", "Zedivi"}, {"%POINTS%", "1,000"}});
  LocalizeNumber(1500);
  localization.GetDate(1767225600);
}

/// Whatever the file held, every unit that it gives has a ceiling or none, and the table is written as it was read.
void ReadCeilings(std::span<const uint8_t> bytes) {
  using ads::mediation::CeilingDataSerialization;
  const auto table = CeilingDataSerialization::Deserialize({bytes.begin(), bytes.end()});
  static const auto network = sdk::IAdNetwork::Desktop();
  static ads::mediation::CeilingDataOptimizationDelegate ceilings(*network, {});
  for (const auto& [unit, data] : table) ceilings.SetCeiling(unit, data);
  Require(CeilingDataSerialization::Deserialize(CeilingDataSerialization::Serialize(table)) == table);
}

void ReadProtectedToken(std::span<const uint8_t> bytes) {
  const std::string text(AsChars(bytes));
  signin::Unprotect(text);
  const std::string stored = signin::Protect(text);
  Require(stored.empty() || signin::Unprotect(stored) == text);
}

constexpr void (*kReaders[])(std::span<const uint8_t>) = {
    ReadConfig,       ReadPreferences, ReadAnalyticsPreferences, ReadPurchases,
    ReadLocalization, ReadCeilings,    ReadProtectedToken,       ReadAssignment};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetLogPrinted(false);
  static VirtualHost host(HostSettings{.dataFolder = Folder() / "data"});
  static Application application(host);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  kReaders[data[0] % std::size(kReaders)](std::span<const uint8_t>(data + 1, size - 1));
  return 0;
}
