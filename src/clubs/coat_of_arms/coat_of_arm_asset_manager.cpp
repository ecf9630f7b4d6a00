/*
 * Wires the streams of packs, materials and texture uses together for as long as the controller
 * lives. New packs go to the active materials, and to a new material that has none. Use reports
 * gather in half-second windows, one for each quality, and each batch is summed into that
 * quality's table, where a texture whose count reaches zero is unloaded. A change of version
 * empties the packs, tables and windows together, so that they keep describing the same set of
 * textures.
 */
#include "clubs/coat_of_arms/coat_of_arm_asset_manager.h"

#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"

namespace zedivi::clubs {

namespace {
constexpr Seconds kUseWindow = 0.5s;
}

void CoatOfArmAssetManagerController::Initialize() {
  coatOfArmReplayRequestCoaPackIdStream_->Connect();
  // The handlers ignore what they get: these two subscriptions are made for the streams' own work.
  coatOfArmAssetBundleWebserviceStream_->Subscribe(*this, [](const CoatOfArmBundle&) {});
  coatOfArmWebserviceStream_->Subscribe(*this, [](const std::vector<int64_t>&) {});
  coatOfArmAllActiveMaterialStream_->Subscribe(*this, [this](const CoatOfArmMaterials& active) { active_ = active; });
  NumberedVersions(*coatOfArmAssetsVersionStream_).Subscribe(*this, [this](uint32_t version) {
    ChangeVersion(version);
  });
  coatOfArmAssetsBundlesStream_->Subscribe(*this, [this](const CoatOfArmBundlesPtr& bundles) {
    bundles_ = bundles;
    for (CoatOfArmMaterialPoolElem* elem : CoatOfArmMaterials(active_)) elem->SetAssets(bundles_);
  });
  coatOfArmNewInfoMaterialStream_->Subscribe(*this, [this](CoatOfArmMaterialPoolElem* elem) {
    if (!elem->HasAssets()) elem->SetAssets(bundles_);
  });
  // Both windows must exist before the use streams below are subscribed, as their handlers add to
  // them unchecked.
  lowWindows_ = std::make_unique<TimeWindows<CoatOfArmTextureUse>>(
      *this, kUseWindow, [this](std::vector<CoatOfArmTextureUse> batch) { low_ = HandleUnloadTexture(low_, batch); });
  highWindows_ = std::make_unique<TimeWindows<CoatOfArmTextureUse>>(
      *this, kUseWindow, [this](std::vector<CoatOfArmTextureUse> batch) { high_ = HandleUnloadTexture(high_, batch); });
  coatOfArmTextureUseLowStream_->Subscribe(*this, [this](const CoatOfArmTextureUse& use) { lowWindows_->Add(use); });
  coatOfArmTextureUseHighStream_->Subscribe(*this, [this](const CoatOfArmTextureUse& use) { highWindows_->Add(use); });

  // A scene that starts after the clubs configuration came draws from the packs of the version it gave. Clubs are
  // online only.
  const auto version = CoatOfArmAssetsVersionStream::LastVersion();
  if (version && config_->GetBoolean(kOnlineModeKey)) {
    coatOfArmAssetsVersionSetter_->SetCoatOfArmAssetsVersion(*version);
  }
}

void CoatOfArmAssetManagerController::ChangeVersion(uint32_t version) {
  LogDebug("Clean {1} assets bundle, new version is {0}", version, bundles_->size());
  // Nothing may read an unloaded pack: the materials let their textures go, the tables forget them, and the packs of
  // the new version draw everything again.
  for (const CoatOfArmBundle& bundle : *bundles_) bundle.bundle->Unload();
  // The list is changed in place, so clearing it before the loop above would leave no pack to
  // unload.
  if (!bundles_->empty()) coatOfArmAssetsBundlesStream_->Clear();
  low_.clear();
  high_.clear();
  lowWindows_->Drop();
  highWindows_->Drop();
}

CoatOfArmAssetManagerController::TextureUses CoatOfArmAssetManagerController::HandleUnloadTexture(
    TextureUses table, const std::vector<CoatOfArmTextureUse>& batch) {
  for (const CoatOfArmTextureUse& use : batch) {
    const auto [record, added] = table.try_emplace(use.Texture.name, use);
    if (!added) record->second.NbUse += use.NbUse;
  }
  // Unloading waits until the whole batch is summed. With a count of 1, a batch of -1 and +1 ends
  // at 1 and the texture stays, though it passed through 0.
  std::erase_if(table, [](const auto& entry) {
    if (entry.second.NbUse > 0) return false;
    entry.second.Texture.Unload();
    return true;
  });
  return table;
}

}  // namespace zedivi::clubs
