#pragma once

#include "engine/di/container.h"
#include "foundation/streams/controller.h"
#include "shop/iap/confirm_purchase.h"
#include "shop/iap/iap_manager.h"
#include "shop/iap/purchase_start.h"

namespace zedivi::analytics {
struct IAdjustTrackEventsService;
struct IEventLogger;
}  // namespace zedivi::analytics
namespace zedivi::ui {
struct IPopupManager;
struct PopupConfig;
}  // namespace zedivi::ui

namespace zedivi::shop {

/// The id of the error popup that every purchase shares.
inline constexpr char kDefaultIAPError[] = "DefaultIAPError";

/// Finishes at the store each purchase that the shop server has credited, now or before, and reports the new ones.
class ConsumePurchaseController final : public AbstractController {
  void InitializeController() override;
  /// Tells the attribution kit and the analytics of a purchase that the server credited.
  void TagTransaction(const TransactionParameters& transaction);

  Inject<IConfirmedTransactionParametersStream> confirmedTransactionParametersStream_;
  Inject<IIAPManager> iapManager_;
  Inject<analytics::IAdjustTrackEventsService> attribution_;
  Inject<analytics::IEventLogger> eventLogger_;
};

/// The purchase error that no shop shows by itself: a confirmation that failed, a store that was not ready.
class DefaultIAPErrorPopupController final : public AbstractController {
  void InitializeController() override;

  Inject<IConfirmedTransactionParametersStream> confirmedTransactionParametersStream_;
  Inject<IObservable<PurchaseFailedProduct>> purchaseFailedProductStream_;
  Inject<ui::PopupConfig> errorPopup_{kDefaultIAPError};
  Inject<ui::IPopupManager> popupManager_;
};

/// Follows the purchases for the monitoring.
class IAPObserverController final : public AbstractController {
  void InitializeController() override;

  Inject<IStartPurchaseStream> startPurchaseStream_;
  Inject<IObservable<PurchaseFailedProduct>> purchaseFailedProductStream_;
  Inject<IObservable<RestoreProductsFailed>> restoreProductsFailedStream_;
  Inject<IObservable<PurchasedProduct>> purchasedProductStream_;
  Inject<IConfirmedTransactionParametersStream> confirmedTransactionParametersStream_;
};

/// The lobby's purchase flow.
struct IAPInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::shop
