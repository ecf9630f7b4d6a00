/*
 * Declares one component that answers four interfaces of the shop, so a caller can ask for the
 * narrow interface it needs and not for this class. Three of them answer by a task whose result
 * holds the value or the error; the transaction history answers by a callback. All calls share the
 * injected web client, the sole member.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shop/products.h"
#include "shop/purchase_services.h"
#include "shop/transaction_history.h"
#include "web/client.h"

namespace zedivi::shop {

/// These web calls of the feature, in each scene that makes them, bound under the interfaces that they answer.
class ShopCalls final : public Component,
                        public Implements<IConfirmPurchaseService, IChipsProductsService, IPurchaseRecordService,
                                          ITransactionHistoryService> {
 public:
  Task<Result<std::string>> GetChipsProducts(bool classic, CancellationToken cancellationToken) override;
  Task<Result<std::optional<ValidatePurchaseResult>>> ValidateGooglePurchaseWithCurrency(
      std::string jsonData, std::string token, std::string paidAmount, std::string currency, std::string productId,
      CancellationToken cancellationToken) override;
  Task<Result<shop::InitPurchaseAnswer>> InitPurchase(int productId, CancellationToken cancellationToken) override;
  // `purchaseId` is text and names one purchase; it is not the int `productId` that `InitPurchase`
  // takes.
  Task<Result<std::string>> UpdatePurchaseStatus(std::string purchaseId, shop::PurchaseStatus status,
                                                 CancellationToken cancellationToken) override;

  void GetTransactionHistory(web::RequestCallback callback) override;

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::shop
