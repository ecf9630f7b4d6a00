/*
 * Handles what follows a purchase once the shop server has answered or the store has failed. One
 * controller consumes credited purchases at the store and reports the new ones, another opens the
 * shared error popup, and a third passes the steps on to the monitoring. They never call one
 * another: each subscribes to injected streams in `InitializeController`, and all three listen to
 * the confirmed transactions.
 */
#include "shop/iap/purchase_end.h"

#include <stdexcept>

#include "analytics/event_logger.h"
#include "analytics/kits/attribution.h"
#include "engine/core/log.h"
#include "foundation/diagnostics/application_observer.h"
#include "foundation/result/exception.h"
#include "foundation/streams/bindings.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::shop {

void ConsumePurchaseController::InitializeController() {
  confirmedTransactionParametersStream_->Subscribe(*this, [this](const TransactionParameters& transaction) {
    std::optional<sdk::StoreProduct> product;
    if (transaction.Product) product = transaction.Product->Product;
    switch (transaction.Status) {
      // Tagging comes before consuming, and only for a purchase credited just now. `AlreadyTaken`
      // enters below it, so a purchase credited earlier is consumed without being reported again.
      case TransactionAnswer::Ok: TagTransaction(transaction); [[fallthrough]];
      case TransactionAnswer::AlreadyTaken: return iapManager_->ConsumeProduct(product);
      // Neither answer reaches `ConsumeProduct`, so this controller leaves the purchase unfinished
      // at the store.
      case TransactionAnswer::Error:
      case TransactionAnswer::ProductNotFound:
        LogError("Error try to consume product \"{0}\" => \"{1}\"", product ? product->id : "",
                 NameOf(transaction.Status));
    }
  });
}

void ConsumePurchaseController::TagTransaction(const TransactionParameters& transaction) {
  // Needs a transaction with a product: `value()` throws on an empty one, and the consumption that
  // follows in the caller would not run.
  const sdk::StoreProduct& product = transaction.Product.value().Product;
  attribution_->TrackEventCoins(
      {.localizedPrice = product.LocalizedPrice(), .isoCurrencyCode = product.isoCurrencyCode});
  eventLogger_->InAppPurchase(!transaction.IsTestPurchase, product.LocalizedPrice(), product.isoCurrencyCode, 1,
                              product.storeSpecificId, product.transactionId, true);
}

void DefaultIAPErrorPopupController::InitializeController() {
  const auto unhandled = confirmedTransactionParametersStream_->Filter([](const TransactionParameters& transaction) {
    const bool failed =
        transaction.Status == TransactionAnswer::Error || transaction.Status == TransactionAnswer::ProductNotFound;
    // With any item type other than `None`, a failed confirmation opens nothing here.
    return failed && transaction.ProductItemType == PurchaseAnswerProductItemType::None;
  });
  const auto notReady =
      purchaseFailedProductStream_->Filter([](const PurchaseFailedProduct& failure) { return !failure.Product; });
  unhandled.AsUnit().Merge(notReady.AsUnit()).Subscribe(*this, [this] { popupManager_->ShowPopup(*errorPopup_); });
}

void IAPObserverController::InitializeController() {
  static constexpr char kMoment[] = "Purchase IAP";
  startPurchaseStream_->Subscribe(*this, [](int id) {
    ApplicationObserver::StartMoment(kMoment, {}, true, {});
    ApplicationObserver::LogBreadcrumb(fmt::format("Start purchase \"{0}'", id));
  });
  purchaseFailedProductStream_->Subscribe(*this, [](const PurchaseFailedProduct& failure) {
    // The exception is built only to be logged, not thrown, so the handler goes on to end the
    // moment.
    Exception(fmt::format("Error purchase product: \"{0}\" - \"{1}\"", sdk::NameOf(failure.Reason),
                          failure.Product ? failure.Product->id : ""))
        .Log();
    ApplicationObserver::EndMoment(kMoment, {}, {});
  });
  restoreProductsFailedStream_->Subscribe(*this, [](const RestoreProductsFailed& failure) {
    // Indexed by the enum's value, which starts at 1, hence the blank first entry: `RestoreError`
    // is 2 and picks the third. A new reason needs its name at the same index.
    constexpr std::string_view kReasons[] = {"", "NoInternet", "RestoreError", "PlatformNotSupported"};
    Exception(fmt::format("Error restore products: \"{0}\"", kReasons[static_cast<int>(failure.Reason)])).Log();
  });
  // The moment ends when the store delivers the purchase, without waiting for the server's
  // confirmation.
  purchasedProductStream_->Subscribe(*this, [] { ApplicationObserver::EndMoment(kMoment); });
  confirmedTransactionParametersStream_->Subscribe(
      *this, [] { ApplicationObserver::LogBreadcrumb("Confirm transaction success"); });
}

void IAPInstaller::InstallBindings(Container& container) {
  BindController<ConsumePurchaseController>(container);
  BindStream<WantToInitIapStream>(container);
  BindStream<WantToInitializeIAPSaveDataStream>(container);
  BindController<IAPInitializeController>(container).As<IObservable<IAPSaveDataInitializedInfo>>();
  BindController<IAPObserverController>(container);
  BindController<ConfirmPurchaseController>(container);
  BindController<DefaultIAPErrorPopupController>(container);
  BindController<StartPurchaseController>(container);
}

}  // namespace zedivi::shop
