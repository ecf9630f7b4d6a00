/*
 * Combines the flag, the known end and the credited purchases into one period, where an end of 0
 * means unknown or inactive.
 */
#include "ads/lobby/stop_ads_period.h"

#include "ads/lobby/stop_ads.h"
#include "shop/iap/confirm_purchase.h"

namespace zedivi::ads {

using namespace shop;

Observable<StopAdsPeriod> StopAdsPeriodStream::Describe() {
  const auto bought = confirmed_->Filter([](const TransactionParameters& transaction) {
    const bool credited =
        transaction.Status == TransactionAnswer::Ok || transaction.Status == TransactionAnswer::AlreadyTaken;
    return credited && transaction.ProductItemType == PurchaseAnswerProductItemType::StopAds;
  });
  // The leading 0 lets the flag through before an end is known; after an end of 500, a purchase
  // brings back 0.
  const auto ends = ends_->AsObservable().Merge(bought.MapTo(int64_t{0})).StartWith(int64_t{0});
  return stopAds_->AsObservable()
      .CombineLatest(ends, [](bool active, int64_t end) { return StopAdsPeriod{active, active ? end : 0}; })
      .DistinctUntilChanged();
}

}  // namespace zedivi::ads
