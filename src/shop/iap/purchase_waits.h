#pragma once

#include "foundation/streams/streams.h"
#include "shop/iap/confirm_purchase.h"
#include "shop/iap/purchase_start.h"
#include "shop/transaction_history.h"

// When a purchase begins to be waited for, and when the wait ends: a failure, a confirmation, a deferral, or the
// history's answer. The lobby's top-most spinner follows them.

namespace zedivi::shop {

class PurchaseWaitStartedStream final : public AbstractBasicStream<Unit> {
  Observable<Unit> Describe() override { return startPurchaseStream_->AsUnit(); }

  Inject<IStartPurchaseStream> startPurchaseStream_;
};

class PurchaseWaitEndedStream final : public AbstractBasicStream<Unit> {
  Observable<Unit> Describe() override {
    std::vector<Observable<Unit>> ends{purchaseFailedProductStream_->AsUnit(), confirmedStream_->AsUnit(),
                                       deferredPurchaseStream_->AsUnit()};
    if (historyStream_) ends.push_back(historyStream_->AsUnit());
    return rx::Merge(ends);
  }

  Inject<IObservable<PurchaseFailedProduct>> purchaseFailedProductStream_;
  Inject<IConfirmedTransactionParametersStream> confirmedStream_;
  Inject<IObservable<DeferredPurchase>> deferredPurchaseStream_;
  InjectOptional<IGetTransactionHistoryAnswerStream> historyStream_;
};

}  // namespace zedivi::shop
