/*
 * Makes the purchase error popup in the scene and binds it together with the stop-ads controller.
 * AddStopAdsCommonInstaller has to run first: the installer it returns keeps a reference to the
 * popup, which InstallBindings then binds.
 */
#include "ads/stop_ads_common_installer.h"

#include "ads/lobby/stop_ads.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "foundation/streams/bindings.h"
#include "shop/iap/purchase_end.h"
#include "ui/popups/popup_config.h"

namespace zedivi::ads {

void StopAdsCommonInstaller::InstallBindings(Container& context) const {
  context.BindInstance<ui::PopupConfig>(popupDefaultIAPError).WithId(shop::kDefaultIAPError);
  BindController<StopAdsController>(context);
}

StopAdsCommonInstaller AddStopAdsCommonInstaller(Node& owner) {
  return {.popupDefaultIAPError =
              ui::AddNotice(owner, "POPUP_IAP_ERROR_TITLE", "POPUP_IAP_ERROR_TEXT", ui::TypePopup::Error)};
}

}  // namespace zedivi::ads
