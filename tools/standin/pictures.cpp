/*
 * Publishes the avatar images under their own paths, then packs avatars and frames into two
 * bundles with a catalog each. Both bundles carry sprites and a config text that lists them by the
 * same names, so the two have to be filled together. The catalog paths come from `startUp` in the
 * shared World, so its resource address and package ids must be set before this runs.
 */
#include "standin/pictures.h"

#include <fmt/format.h>

#include "engine/io/files.h"
#include "engine/io/json_record.h"
#include "engine/io/url.h"
#include "standin/bundle_writer.h"
#include "standin/stand_in.h"
#include "standin/world.h"
#include "users/avatars/catalog_records.h"

namespace zedivi::standin {

void InstallPictures(StandIn& standIn) {
  const auto art = DefaultAssetFolder() / "art";
  const auto& startUp = standIn.Shared<World>().startUp;
  const auto catalog = [&](std::string_view folder, std::string_view version, std::string_view file) {
    return JoinUrl({Url::Parse(startUp.resourceUrl).value().path, folder, version, "Android", file});
  };

  BundleWriter avatars;
  users::AvatarCategoryJson animals{
      .Id = "animals", .Localization = "AVATAR_CATEGORY_ANIMALS", .Icon = {"fox", {40, 40}}};
  for (const auto& file : ListFiles(art / "avatars")) {
    const std::string name = file.stem();
    // Left out of both the published pictures and the catalog.
    if (name == "default") continue;
    standIn.Publish(fmt::format("/pictures/{}.png", name), ReadFile(file));
    avatars.Add<Sprite>(name, ReadFile(file));
    animals.Keys.push_back(name);
  }
  avatars.AddText("AvatarConfig", WriteJson(users::AvatarConfigJson{{animals}}));
  PublishWithCatalog(standIn, catalog("custom-avatars", startUp.avatarPackageId, "catalog_default.json"),
                     {{"avatars", avatars}});

  BundleWriter frames;
  users::FrameAssetsConfigJson config{.Categories = {{"frames", "AVATAR_CATEGORY_FRAMES", {"gold", {40, 40}}}}};
  // The order sets the ids, counted from 1: silver is 1, gold 2 and royal 5. A new frame belongs
  // at the end if the others are to keep theirs.
  for (const std::string name : {"silver", "gold", "laurel", "ruby", "royal"}) {
    frames.Add<Sprite>(name, ReadFile(art / "frames" / (name + ".png")));
    config.FramesAssets.push_back({static_cast<int>(config.FramesAssets.size()) + 1, name});
  }
  frames.AddText("FramesConfig", WriteJson(config));
  PublishWithCatalog(standIn, catalog("custom-frames", startUp.framePackageId, "catalog_frames_default.json"),
                     {{"frames", frames}});
}

}  // namespace zedivi::standin
