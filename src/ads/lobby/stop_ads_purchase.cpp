/*
 * Turns the outcome of a stop-ads purchase into the flag and a popup. Store failures and server
 * confirmations arrive on separate streams, and each is first checked to concern a stop-ads
 * product, since both streams carry other purchases too. The installer binds the two popups under
 * the ids by which the controller injects them.
 */
#include "ads/lobby/stop_ads_purchase.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/streams/bindings.h"
#include "ui/popups/popup_config.h"

namespace zedivi::ads {

void StopAdsPurchaseController::InitializeController() {
  // The latest catalogue is kept because a failure is matched against it; until one arrives the
  // list is empty and no failure is shown here.
  shopProductReceivedStream_->Subscribe(
      *this, [this](const shop::ShopInfos& catalogue) { shopProductStopAds_ = catalogue.StopAdsList; });
  purchaseFailedProductStream_->Subscribe(*this,
                                          [this](const shop::PurchaseFailedProduct& failure) { OnFailed(failure); });
  confirmedTransactionParametersStream_->Subscribe(
      *this, [this](const shop::TransactionParameters& transaction) { OnConfirmed(transaction); });
}

void StopAdsPurchaseController::OnFailed(const shop::PurchaseFailedProduct& failure) {
  // A failure without a product is the default purchase error popup's.
  if (!failure.Product) return;
  // The failed product carries the store's id, so each catalogue id is translated to its
  // third-party form before comparing.
  const bool stopAds = std::ranges::any_of(shopProductStopAds_, [&](const auto& product) {
    return iapHelper_->GetProductThirdPartyId(product->Id) == failure.Product->id;
  });
  if (!stopAds) return;
  // One popup serves both kinds of failure, so its text is set before each showing, or the
  // previous reason would stay.
  popupBuyStopAdsFail_->BottomText = "STOP_ADS_BUY_ERROR_POPUP_DESC_THIRD_PARTY";
  popupManager_->ShowPopup(*popupBuyStopAdsFail_);
}

void StopAdsPurchaseController::OnConfirmed(const shop::TransactionParameters& transaction) {
  if (transaction.ProductItemType != shop::PurchaseAnswerProductItemType::StopAds) return;
  switch (transaction.Status) {
    case shop::TransactionAnswer::Ok:
      popupManager_->ShowPopup(*popupBuyStopAdsSuccess_);
      stopAdsSetter_->SetStopAds(true);
      return;
    // Already credited: the flag is set again, which is harmless, but success is not announced a
    // second time.
    case shop::TransactionAnswer::AlreadyTaken: stopAdsSetter_->SetStopAds(true); return;
    case shop::TransactionAnswer::Error:
    // Both leave the switch for the error popup below, and the flag stays as it was.
    case shop::TransactionAnswer::ProductNotFound: break;
  }
  LogError("StopAdsPurchaseController - Error confirm stop ads: {0}", shop::NameOf(transaction.Status));
  popupBuyStopAdsFail_->BottomText = "STOP_ADS_BUY_ERROR_POPUP_DESC_UNKNOWN";
  popupManager_->ShowPopup(*popupBuyStopAdsFail_);
}

void StopAdsLobbyInstaller::InstallBindings(Container& context) const {
  context.BindInstance<ui::PopupConfig>(buyStopAdsSuccess).WithId(kPopupBuyStopAdsSuccess);
  context.BindInstance<ui::PopupConfig>(buyStopAdsFail).WithId(kPopupBuyStopAdsFail);
  // Chosen once, at installation; any language other than English gets the French picture.
  buyStopAdsSuccess.ImgPopup = LocalizationManager::Instance().LanguageIsEnglish() ? stopAdsEn : stopAdsFr;
  BindController<StopAdsPurchaseController>(context);
}

StopAdsLobbyInstaller AddStopAdsLobbyInstaller(Node& owner) {
  auto& success = ui::AddNotice(owner, "STOP_ADS_BUY_SUCCESS_POPUP_TITLE", "STOP_ADS_BUY_SUCCESS_POPUP_DESC");
  auto& fail = ui::AddNotice(owner, "STOP_ADS_BUY_ERROR_POPUP_TITLE", "", ui::TypePopup::Error);
  fail.BottomText = "STOP_ADS_BUY_ERROR_POPUP_DESC_UNKNOWN";
  // The popups are held by reference, so they must outlive the installer.
  return {.buyStopAdsSuccess = success,
          .buyStopAdsFail = fail,
          .stopAdsFr = LoadSprite("shop/stop_ads_fr"),
          .stopAdsEn = LoadSprite("shop/stop_ads_en")};
}

}  // namespace zedivi::ads
