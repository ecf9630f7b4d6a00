/*
 * Stands between the shop and the store's kit: it starts the store, asks for purchases, and turns
 * the store's callbacks into events for subscribers. Until OnInitialized has come, purchases,
 * lookups, additions and consumption are refused. `restoreMode_` decides how deliveries and
 * failures are told: as restored from initialization on, as the player's own from the next
 * BuyProductId.
 */
#include "shop/iap/iap_manager.h"

#include "engine/core/log.h"
#include "sdk/device.h"
#include "sdk/kits.h"

namespace zedivi::shop {

using namespace std::chrono_literals;

void IAPManager::Initialize(const ProductDefinitions& shopItems) {
  if (initialized_) return initialized.OnNext({true});
  if (sdk::Kit<sdk::IDeviceNetwork>().Reachability() == sdk::NetworkReachability::NotReachable) {
    initialized.OnNext({false});
  }
  // Armed before the store is called, so that an answer given within the call finds the timer to
  // stop in Raise. An answer after the 3 s is still published, so subscribers can hear false and
  // then true.
  timeout_ = rx::Timer(3s, Clock::Unscaled).Subscribe([this](int64_t) { Raise(false); });
  sdk::Kit<sdk::IStore>().Initialize(shopItems, *this);
}

void IAPManager::Raise(bool success) {
  timeout_.Dispose();
  initialized.OnNext({success});
}

void IAPManager::OnInitialized() {
  // Both flags are set before subscribers hear of the start, as they may look up or buy a product
  // at once.
  initialized_ = true;
  restoreMode_ = true;
  Raise(true);
}

void IAPManager::OnInitializeFailed(sdk::InitializationFailureReason reason, std::optional<std::string> message) {
  if (message) {
    LogError("OnInitializeFailed error: {0}, message: {1}", sdk::NameOf(reason), *message);
  } else {
    LogError("OnInitializeFailed error: {0}", sdk::NameOf(reason));
  }
  // `initialized_` is not set here, so after a failed start the next Initialize tries the store
  // again instead of answering at once.
  Raise(false);
}

sdk::ProcessingResult IAPManager::ProcessPurchase(const sdk::StoreProduct& product) {
  if (restoreMode_) {
    LogInfo("Restore {0} SUCCESS!!", product.id);
    restored.OnNext({product, RestoreSource::AndroidInit});
  } else {
    LogInfo("Purchase {0} SUCCESS!!", product.id);
    purchased.OnNext({product});
  }
  // Finished only once the shop server has credited it, so that a purchase whose confirmation fails is handed back.
  return sdk::ProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const sdk::StoreProduct& product, sdk::PurchaseFailureReason reason) {
  if (restoreMode_) {
    LogError("OnRestoreFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.id, sdk::NameOf(reason));
    restoreFailed.OnNext({RestoreFailedReason::RestoreError});
  } else {
    LogError("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.id, sdk::NameOf(reason));
    purchaseFailed.OnNext({product, reason});
  }
}

void IAPManager::OnPurchaseDeferred(const sdk::StoreProduct& product) {
  LogInfo("Purchase deferred android: {0}", product.id);
  deferred.OnNext({product});
}

void IAPManager::BuyProductId(const std::string& productId) {
  // Even an attempt refused below ends the restore mode; purchases handed back after it go out as
  // purchased, not as restored.
  restoreMode_ = false;
  if (!initialized_) {
    LogError("BuyProductID FAIL. Not initialized.");
    return purchaseFailed.OnNext({std::nullopt, sdk::PurchaseFailureReason::PurchasingUnavailable});
  }
  const auto product = GetProduct(productId);
  if (!product || !product->availableToPurchase) {
    LogError("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return purchaseFailed.OnNext({product, sdk::PurchaseFailureReason::ProductUnavailable});
  }
  sdk::Kit<sdk::IStore>().InitiatePurchase(product->id);
}

void IAPManager::ConsumeProduct(const std::optional<sdk::StoreProduct>& product) {
  if (!initialized_) {
    if (product) {
      LogError("IAPManager - Impossible to consume product: {0}, IAPManager not initialized", product->id);
    } else {
      LogError("IAPManager - Impossible to consume product, IAPManager not initialized");
    }
    return;
  }
  if (!product || !product->availableToPurchase) return;
  LogInfo("IAPManager - Consume product: '{0}' - Transaction id: \"{1}\"", product->id, product->transactionId);
  // Finishes the purchase that ProcessPurchase left Pending.
  sdk::Kit<sdk::IStore>().ConfirmPendingPurchase(product->id);
}

std::optional<sdk::StoreProduct> IAPManager::GetProduct(const std::string& productId) {
  if (!initialized_ || productId.empty()) return std::nullopt;
  return sdk::Kit<sdk::IStore>().Product(productId);
}

void IAPManager::AddAdditionalProduct(const ProductDefinitions& products, Action success,
                                      Function<void(sdk::InitializationFailureReason)> failure) {
  if (!initialized_) {
    LogError("IAPManager - Impossible to add new product, IAPManager not initialized");
    if (failure) failure(sdk::InitializationFailureReason::PurchasingUnavailable);
    return;
  }
  // Keeps the first of equal definitions, in the order given: A, B, A becomes A, B.
  ProductDefinitions unique;
  for (const auto& product : products) {
    if (std::ranges::find(unique, product) == unique.end()) unique.push_back(product);
  }
  sdk::Kit<sdk::IStore>().FetchAdditionalProducts(std::move(unique), std::move(success), std::move(failure));
}

void IAPManager::Dispose() {
  // A timer left running would still publish false after the end. With `initialized_` cleared as
  // well, later calls are refused as they were before the start.
  timeout_.Dispose();
  initialized_ = false;
  End();
}

}  // namespace zedivi::shop
