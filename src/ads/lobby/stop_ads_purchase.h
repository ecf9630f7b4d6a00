#pragma once

#include <memory>
#include <vector>

#include "ads/lobby/stop_ads.h"
#include "engine/assets/sprite.h"
#include "foundation/streams/controller.h"
#include "shop/chips/shop_chips.h"
#include "shop/iap/confirm_purchase.h"
#include "shop/iap/iap_helper.h"
#include "shop/iap/iap_records.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::inline engine {
class Container;
class Node;
}  // namespace zedivi::inline engine

namespace zedivi::ads {

// The ids of the stop-ads purchase's notices.
inline constexpr char kPopupBuyStopAdsSuccess[] = "popupBuyStopAdsSuccess";
inline constexpr char kPopupBuyStopAdsFail[] = "popupBuyStopAdsFail";

/// A stop-ads product bought switches the ads off at once; a failed purchase of one says so.
class StopAdsPurchaseController final : public AbstractController {
  void InitializeController() override;
  void OnFailed(const shop::PurchaseFailedProduct& failure);
  void OnConfirmed(const shop::TransactionParameters& transaction);

  Inject<shop::IConfirmedTransactionParametersStream> confirmedTransactionParametersStream_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<IStopAdsSetter> stopAdsSetter_;
  Inject<IObservable<shop::PurchaseFailedProduct>> purchaseFailedProductStream_;
  Inject<shop::IShopProductReceivedStream> shopProductReceivedStream_;
  Inject<shop::IIAPHelper> iapHelper_;
  Inject<ui::PopupConfig> popupBuyStopAdsSuccess_{kPopupBuyStopAdsSuccess};
  Inject<ui::PopupConfig> popupBuyStopAdsFail_{kPopupBuyStopAdsFail};
  std::vector<std::shared_ptr<shop::ShopProductStopAds>> shopProductStopAds_;
};

/// The two popups of a stop-ads purchase, the success one with the picture of the player's language, and the
/// controller.
struct StopAdsLobbyInstaller {
  ui::PopupConfig& buyStopAdsSuccess;
  ui::PopupConfig& buyStopAdsFail;
  Sprite stopAdsFr;
  Sprite stopAdsEn;

  void InstallBindings(Container& context) const;
};

/// The installer with its two popups, made in the scene, and its two pictures.
StopAdsLobbyInstaller AddStopAdsLobbyInstaller(Node& owner);

}  // namespace zedivi::ads
