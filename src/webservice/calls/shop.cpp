/*
 * Forwards the shop and reward video requests to shopCalls_. Purchases and product lists come back
 * as tasks, the two video calls through a callback, and strings, tokens and callbacks are moved on
 * because they are not needed here afterwards.
 */
#include "shop/shop_calls.h"
#include "webservice/webservice.h"

namespace zedivi::webservice {

Task<Result<std::string>> Webservice::GetChipsProducts(bool classic, CancellationToken cancellationToken) {
  return shopCalls_->GetChipsProducts(classic, std::move(cancellationToken));
}

// Four strings stand side by side, so a wrong order still compiles: the purchase data, its token,
// the amount paid, then the currency. The string named token is separate from the cancellation
// token at the end.
Task<Result<std::string>> Webservice::ValidateGooglePurchaseWithCurrency(std::string jsonData, std::string token,
                                                                         std::string paidAmount, std::string currency,
                                                                         CancellationToken cancellationToken) {
  return shopCalls_->ValidateGooglePurchaseWithCurrency(std::move(jsonData), std::move(token), std::move(paidAmount),
                                                        std::move(currency), std::move(cancellationToken));
}

Task<Result<shop::InitPurchaseAnswer>> Webservice::InitPurchase(int productId, CancellationToken cancellationToken) {
  return shopCalls_->InitPurchase(productId, std::move(cancellationToken));
}

Task<Result<std::string>> Webservice::UpdatePurchaseStatus(std::string purchaseId, shop::PurchaseStatus status,
                                                           CancellationToken cancellationToken) {
  return shopCalls_->UpdatePurchaseStatus(std::move(purchaseId), status, std::move(cancellationToken));
}

void Webservice::CanShowEarnChipsVideo(RequestCallback callback) {
  return shopCalls_->CanShowEarnChipsVideo(std::move(callback));
}

void Webservice::GetEarnChipsVideoReward(RequestCallback callback) {
  return shopCalls_->GetEarnChipsVideoReward(std::move(callback));
}

}  // namespace zedivi::webservice
