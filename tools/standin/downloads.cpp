#include "standin/downloads.h"

#include <fmt/format.h>

#include "engine/io/files.h"
#include "engine/io/json_record.h"
#include "engine/io/text.h"
#include "foundation/localization/localization_manager.h"
#include "standin/bundle_writer.h"
#include "standin/stand_in.h"

namespace zedivi::standin {

void InstallDownloads(StandIn& standIn) {
  const auto assets = DefaultAssetFolder();
  BundleWriter primeTime;
  primeTime.Add<Sprite>("lobby/hall", ReadFile(assets / "art/lobby/hall_prime.png"));
  primeTime.Add<Sprite>("Dos_Carte", ReadFile(assets / "art/cards/back_prime.png"));
  primeTime.AddText("SkinParameters", R"({"SkinName": "Prime Time"})");
  PublishWithManifest(standIn, "/assets/skin/1/Android/Android", {{"6.skin", primeTime}});

  for (const char* language : {LocalizationManager::English, LocalizationManager::French}) {
    const std::string name = fmt::format("messages-{}.json", language);
    auto texts = ReadJson<LocalizationFile>(ReadTextFile(assets / "localization" / name));
    texts.version = "next";
    texts.data.push_back({"SKIN_NAME_6", "Prime Time"});
    standIn.Publish("/assets/translations/plugin/next/" + name, ToBytes(WriteJson(texts)));
  }
}

}  // namespace zedivi::standin
