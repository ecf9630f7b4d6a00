#pragma once

#include <map>
#include <string>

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
/// hands the unfinished purchase back, up to `MaxRetryCount` times for each purchase, each retry after a longer pause.
/// The store hands back every unfinished purchase at once: one whose confirmation is under way is not confirmed twice,
/// and one whose confirmation has ended waits for the next lobby.
class ConfirmPurchaseController final : public AbstractController,
                                        public Implements<IConfirmedTransactionParametersStream> {
 public:
  static constexpr int MaxRetryCount = 3;
  /// Before the first retry; each next one waits twice as long.
  static constexpr Seconds kFirstRetryPause{1};

  rx_detail::Source Untyped() const override { return confirmed_.Untyped(); }
  /// The retries made for the confirmations under way.
  int RetryCount() const;

 private:
  /// Where one store purchase stands, by its transaction.
  struct Attempts {
    enum class Stage { Confirming, WaitingForHandBack, Ended };
    Stage stage = Stage::Confirming;
    int retries = 0;
  };

  void InitializeController() override;
  void Delivered(const sdk::StoreProduct& product, bool restored);
  Task<> Confirm(sdk::StoreProduct product, bool restored);
  /// Asks the store, after a pause, to hand the purchase back, unless its retries are spent. True when asked.
  bool TryAgain(const sdk::StoreProduct& product);
  Task<> FetchAgain(sdk::StoreProduct product, Seconds pause);
  void PublishFailure(const sdk::StoreProduct& product);
  void Publish(const sdk::StoreProduct& product, const TransactionParameters& outcome);
  Attempts& AttemptsOf(const sdk::StoreProduct& product);

  Inject<IObservable<PurchasedProduct>> purchasedProduct_;
  Inject<IObservable<RestoredProduct>> restoredProduct_;
  Inject<IConfirmPurchaseService> service_;
  Inject<IIAPManager> iapManager_;
  Subject<TransactionParameters> confirmed_;
  std::map<std::string, Attempts> attempts_;
};

}  // namespace zedivi::shop
