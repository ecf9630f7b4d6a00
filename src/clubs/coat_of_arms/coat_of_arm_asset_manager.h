#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clubs/coat_of_arms/coat_of_arm_fetch.h"
#include "clubs/coat_of_arms/materials.h"
#include "clubs/coat_of_arms/texture_packs.h"

namespace zedivi::clubs {

/// Keeps the materials in step with the packs: starts the downloads, forgets the packs of an older version, hands the
/// packs to the materials, and unloads a texture once no material of its quality uses it.
class CoatOfArmAssetManagerController final : public Lifetime, public IInitializable, public IDisposable {
 public:
  /// Texture uses by name, summed.
  using TextureUses = std::map<std::string, CoatOfArmTextureUse, std::less<>>;

  void Initialize() override;
  void Dispose() override { End(); }

  /// Adds a window's reports to the table, then unloads and forgets what nothing uses.
  static TextureUses HandleUnloadTexture(TextureUses table, const std::vector<CoatOfArmTextureUse>& batch);

 private:
  void ChangeVersion(uint32_t version);

  Inject<ICoatOfArmAssetsBundlesStream> coatOfArmAssetsBundlesStream_;
  Inject<ICoatOfArmReplayRequestCoaPackIdStream> coatOfArmReplayRequestCoaPackIdStream_;
  Inject<ICoatOfArmAssetsVersionStream> coatOfArmAssetsVersionStream_;
  Inject<ICoatOfArmAssetsVersionSetter> coatOfArmAssetsVersionSetter_;
  Inject<ICoatOfArmAssetBundleWebserviceStream> coatOfArmAssetBundleWebserviceStream_;
  Inject<ICoatOfArmAllActiveMaterialStream> coatOfArmAllActiveMaterialStream_;
  Inject<ICoatOfArmNewInfoMaterialStream> coatOfArmNewInfoMaterialStream_;
  Inject<ICoatOfArmTextureUseHighStream> coatOfArmTextureUseHighStream_;
  Inject<ICoatOfArmTextureUseLowStream> coatOfArmTextureUseLowStream_;
  Inject<ICoatOfArmWebserviceStream> coatOfArmWebserviceStream_;
  Inject<AbstractConfigAsset> config_;

  /// The stream's list of downloaded packs, changed in place: every material given it sees the later ones too.
  CoatOfArmBundlesPtr bundles_ = std::make_shared<const CoatOfArmBundles>();
  CoatOfArmMaterials active_;
  TextureUses low_;
  TextureUses high_;
  std::unique_ptr<TimeWindows<CoatOfArmTextureUse>> lowWindows_;
  std::unique_ptr<TimeWindows<CoatOfArmTextureUse>> highWindows_;
};

}  // namespace zedivi::clubs
