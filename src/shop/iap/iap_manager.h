#pragma once

#include <optional>
#include <string>

#include "engine/di/inject.h"
#include "engine/rx/subject.h"
#include "foundation/streams/streams.h"
#include "sdk/store.h"
#include "shop/iap/iap_records.h"
#include "shop/iap_initialized.h"

namespace zedivi::shop {

/// The one way to the store. Outcomes come only on the streams of `IAPManager`.
struct IIAPManager {
  virtual ~IIAPManager() = default;
  virtual void BuyProductId(const std::string& productId) = 0;
  /// Finishes the pending purchase of the product, once the shop server has credited it.
  virtual void ConsumeProduct(const std::optional<sdk::StoreProduct>& product) = 0;
  virtual std::optional<sdk::StoreProduct> GetProduct(const std::string& productId) = 0;
  /// Registers further products with the started store.
  virtual void AddAdditionalProduct(const ProductDefinitions& products, Action success,
                                    Function<void(sdk::InitializationFailureReason)> failure) = 0;
};

/// Lasts for the whole run, so that the store starts once. Until the first purchase of the run, the purchases that
/// the store delivers are unfinished ones handed back, and are published as restored.
class IAPManager final : public sdk::IStoreListener, public IDisposable, public Implements<IIAPManager> {
 public:
  /// Starts the store with these products, under a time-out; answers at once when it has started.
  void Initialize(const ProductDefinitions& shopItems);
  bool IsInitialized() const { return initialized_; }

  void BuyProductId(const std::string& productId) override;
  void ConsumeProduct(const std::optional<sdk::StoreProduct>& product) override;
  std::optional<sdk::StoreProduct> GetProduct(const std::string& productId) override;
  void AddAdditionalProduct(const ProductDefinitions& products, Action success,
                            Function<void(sdk::InitializationFailureReason)> failure) override;

  void Dispose() override;

  // The store's answers.
  void OnInitialized() override;
  void OnInitializeFailed(sdk::InitializationFailureReason reason, std::optional<std::string> message) override;
  sdk::ProcessingResult ProcessPurchase(const sdk::StoreProduct& product) override;
  void OnPurchaseFailed(const sdk::StoreProduct& product, sdk::PurchaseFailureReason reason) override;
  void OnPurchaseDeferred(const sdk::StoreProduct& product) override;

  Subject<IAPInitializedInfo> initialized;
  Subject<PurchasedProduct> purchased;
  Subject<RestoredProduct> restored;
  Subject<PurchaseFailedProduct> purchaseFailed;
  Subject<RestoreProductsFailed> restoreFailed;
  Subject<RestoreProductsSuccess> restoreSucceeded;
  Subject<DeferredPurchase> deferred;

 private:
  void Raise(bool success);

  bool initialized_ = false;
  bool restoreMode_ = false;
  Subscription timeout_;
};

/// One of the purchasing service's streams, under `IObservable<T>`.
template <class T, Subject<T> IAPManager::* subject>
class IAPManagerStream final : public AbstractBasicStream<T> {
  Observable<T> Describe() override { return Observable<T>(*manager_.*subject); }
  Inject<IAPManager> manager_;
};

}  // namespace zedivi::shop
