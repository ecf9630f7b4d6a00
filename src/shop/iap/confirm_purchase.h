#pragma once

#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"
#include "shop/iap/confirm_records.h"
#include "shop/iap/iap_manager.h"
#include "shop/purchase_services.h"

namespace zedivi::shop {

/// How every shop learns that a purchase has been credited, or not.
struct IConfirmedTransactionParametersStream : virtual IObservable<TransactionParameters> {};

/// Has the shop server credit every purchase that the store delivers, new or handed back, and publishes one outcome
/// for each confirmation that ends. A server error, or an answer that cannot be read, is tried again when the store
/// hands the unfinished purchase back, up to `MaxRetryCount` times in a row.
class ConfirmPurchaseController final : public AbstractController,
                                        public Implements<IConfirmedTransactionParametersStream> {
 public:
  static constexpr int MaxRetryCount = 3;

  rx_detail::Source Untyped() const override { return confirmed_.Untyped(); }
  int RetryCount() const { return retryCount_; }

 private:
  void InitializeController() override;
  Task<> Confirm(sdk::StoreProduct product, bool restored);
  void FetchAgain(const sdk::StoreProduct& product);
  void PublishFailure();

  Inject<IObservable<PurchasedProduct>> purchasedProduct_;
  Inject<IObservable<RestoredProduct>> restoredProduct_;
  Inject<IConfirmPurchaseService> service_;
  Inject<IIAPManager> iapManager_;
  Subject<TransactionParameters> confirmed_;
  int retryCount_ = 0;
};

}  // namespace zedivi::shop
