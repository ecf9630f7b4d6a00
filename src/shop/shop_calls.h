#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shop/products.h"
#include "web/client.h"

namespace zedivi::shop {

/// These web calls of the feature, in each scene that makes them. `Webservice` answers with them.
class ShopCalls final : public Component {
 public:
  /// The kind of transaction that the shop's calls name.
  static constexpr int kTransactionType = 3;

  Task<Result<std::string>> GetChipsProducts(bool classic, CancellationToken cancellationToken);
  /// The answer's text.
  Task<Result<std::string>> ValidateGooglePurchaseWithCurrency(std::string jsonData, std::string token,
                                                               std::string paidAmount, std::string currency,
                                                               CancellationToken cancellationToken);
  Task<Result<shop::InitPurchaseAnswer>> InitPurchase(int productId, CancellationToken cancellationToken);
  Task<Result<std::string>> UpdatePurchaseStatus(std::string purchaseId, shop::PurchaseStatus status,
                                                 CancellationToken cancellationToken);

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::shop
