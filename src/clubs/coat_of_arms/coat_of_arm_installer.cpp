/*
 * Binds the coat-of-arms service into a scene's container: the shader, the empty texture, a
 * material pool for each quality, and the streams and controllers that join them. The controller
 * that sends the fetch's calls has an installer of its own, so a scene can have the service
 * without it.
 */
#include "clubs/coat_of_arms/coat_of_arm_installer.h"

#include "clubs/coat_of_arms/coat_of_arm_asset_manager.h"
#include "clubs/coat_of_arms/coat_of_arm_fetch.h"
#include "clubs/coat_of_arms/known_coat_of_arms.h"
#include "clubs/coat_of_arms/materials.h"
#include "clubs/coat_of_arms/texture_packs.h"
#include "foundation/streams/bindings.h"

namespace zedivi::clubs {

void CoatOfArmInstallerSO::InstallBindings(Container& container) const {
  // The factory hands out the one shared shader, not a new one each time. Materials made from it
  // share its store of layer pixels, so a texture used by several is read once and counted by its
  // holds.
  container.BindFactory<CoatOfArmShader>([shader = shaderCoatOfArm](Container&) { return shader; })
      .WithId(kShaderCoatOfArm);
  // Materials compare their layers with this sprite and hold no pixels for it.
  container.Bind<Sprite>(textureInvisible).WithId(kTextureInvisible);
  // Both pools are bound as the same pool type, so the id alone tells high quality from low.
  container.Bind<CoatOfArmMaterialHighMemoryPool>().WithoutSelf().As<MemoryPool<CoatOfArmMaterialPoolElem>>().WithId(
      CoatOfArmHighQuality::kPoolId);
  container.Bind<CoatOfArmMaterialLowMemoryPool>().WithoutSelf().As<MemoryPool<CoatOfArmMaterialPoolElem>>().WithId(
      CoatOfArmLowQuality::kPoolId);
  BindStream<CoatOfArmTextureUseHighStream>(container);
  BindStream<CoatOfArmTextureUseLowStream>(container);
  BindController<CoatOfArmAssetManagerController>(container);
  BindController<CoatOfArmMemoryPoolHighController>(container);
  BindController<CoatOfArmMemoryPoolLowController>(container);
  BindController<CoatOfArmEditorRequestController>(container);
  BindStream<CoatOfArmAllActiveMaterialStream>(container);
  BindStream<CoatOfArmNewInfoMaterialStream>(container);
  BindStream<CoatOfArmDecreaseClubMaterialHighUseStream>(container);
  BindStream<CoatOfArmDecreaseClubMaterialLowUseStream>(container);
  BindStream<CoatOfArmImageHighRequestStream>(container);
  BindStream<CoatOfArmImageLowRequestStream>(container);
  BindStream<CoatOfArmImageEditorRequestStream>(container);
  BindStream<CoatOfArmEditorActiveStream>(container);
  BindStream<CoatOfArmAllCoatOfArmStream>(container);
  BindStream<CoatOfArmCoatOfArmReceiveCoatOfArmStream>(container);
  BindStream<CoatOfArmAssetBundleWebserviceStream>(container);
  BindStream<CoatOfArmAssetsBundlesStream>(container);
  BindStream<CoatOfArmRequestPackIdStream>(container);
  BindStream<CoatOfArmReplayRequestCoaPackIdStream>(container);
  BindStream<CoatOfArmEditorPackRequestStream>(container);
  BindStream<CoatOfArmAssetsVersionStream>(container);
  BindStream<CoatOfArmAssetsManifestStream>(container);
  // The asset manager subscribes to this stream too, so it has a subscriber even where no request
  // controller is bound.
  BindStream<CoatOfArmWebserviceStream>(container);
}

void ClubsCoatOfArmSceneInstallerSO::InstallBindings(Container& container) {
  BindController<RequestCoatOfArmController>(container);
}

}  // namespace zedivi::clubs
