#pragma once

#include <deque>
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
/// hands the unfinished purchase back, up to `MaxRetryCount` times for each purchase. The store hands back every
/// unfinished purchase at once: one whose confirmation is under way is not confirmed twice, and one whose confirmation
/// has ended waits for the next lobby. The confirmations run one at a time, the player's own purchase first, and a
/// server that credited nothing is not asked again before a pause, whatever number of purchases wait.
class ConfirmPurchaseController final : public AbstractController,
                                        public Implements<IConfirmedTransactionParametersStream> {
 public:
  static constexpr int MaxRetryCount = 3;
  /// Before the next confirmation starts: after an answer that credited nothing, and after a server that could not
  /// be reached in the transport's tries.
  static constexpr Seconds kPauseAfterRefusal{3.5};
  static constexpr Seconds kPauseAfterFailure{10};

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
  struct Delivery {
    sdk::StoreProduct product;
    bool restored = false;
  };

  void Delivered(const sdk::StoreProduct& product, bool restored);
  /// Confirms the waiting deliveries, one after the other, until none is left.
  Task<> ConfirmInTurn();
  /// How a confirmation ended: the purchase credited, now or before; an answer that credited nothing, or none to
  /// ask; or no answer.
  enum class Ending { Credited, Refused, Unreached };
  Task<Ending> Confirm(sdk::StoreProduct product, bool restored);
  /// Asks the store to hand the purchase back, unless its retries are spent. True when asked.
  bool TryAgain(const sdk::StoreProduct& product);
  void PublishFailure(const sdk::StoreProduct& product);
  void Publish(const sdk::StoreProduct& product, const TransactionParameters& outcome);
  Attempts& AttemptsOf(const sdk::StoreProduct& product);

  Inject<IObservable<PurchasedProduct>> purchasedProduct_;
  Inject<IObservable<RestoredProduct>> restoredProduct_;
  Inject<IConfirmPurchaseService> service_;
  Inject<IIAPManager> iapManager_;
  Subject<TransactionParameters> confirmed_;
  std::map<std::string, Attempts> attempts_;
  std::deque<Delivery> waiting_;
  bool confirming_ = false;
  /// The unscaled time before which no confirmation starts.
  Seconds nextStart_{};
};

}  // namespace zedivi::shop
