#include "standin/downloads.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/io/files.h"
#include "engine/io/json_record.h"
#include "engine/io/text.h"
#include "foundation/localization/localization_manager.h"
#include "standin/bundle_writer.h"
#include "standin/stand_in.h"

namespace zedivi::standin {

namespace {

std::vector<uint8_t> NextTexts(const std::filesystem::path& shipped) {
  // Read and written once a process: a test program starts a stand-in for each of its journeys, and the texts are
  // the largest files that it serves.
  static std::mutex guard;
  static std::map<std::filesystem::path, std::vector<uint8_t>> made;
  // The lock is held while the file is read and converted, so a second thread that wants the same
  // texts waits and then finds them. Callers get a copy, which they can use after the lock is
  // gone.
  const std::scoped_lock lock(guard);
  if (const auto found = made.find(shipped); found != made.end()) return found->second;
  auto texts = ReadJson<LocalizationFile>(ReadTextFile(shipped));
  // This is also the folder name in the path under which `InstallDownloads` publishes the texts;
  // change both together.
  texts.version = "next";
  texts.data.push_back({"SKIN_NAME_6", "Prime Time"});
  return made.emplace(shipped, ToBytes(WriteJson(texts))).first->second;
}

}  // namespace

void InstallDownloads(StandIn& standIn) {
  const auto assets = DefaultAssetFolder();
  BundleWriter primeTime;
  primeTime.Add<Sprite>("lobby/hall", ReadFile(assets / "art/lobby/hall_prime.png"));
  primeTime.Add<Sprite>("Dos_Carte", ReadFile(assets / "art/cards/back_prime.png"));
  primeTime.AddText("SkinParameters", R"({"SkinName": "Prime Time"})");
  PublishWithManifest(standIn, "/assets/skin/1/Android/Android", {{"6.skin", primeTime}});

  for (const char* language : {LocalizationManager::English, LocalizationManager::French}) {
    const std::string name = fmt::format("messages-{}.json", language);
    standIn.Publish("/assets/translations/plugin/next/" + name, NextTexts(assets / "localization" / name));
  }
}

}  // namespace zedivi::standin
