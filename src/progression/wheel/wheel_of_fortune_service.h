#pragma once

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "shop/products.h"
#include "shop/shop_records.h"
#include "social/records/gifts.h"

namespace zedivi::progression {

/// The wheel's web calls: the free spin, and the server's record of a premium purchase.
struct IWheelOfFortuneCalls {
  virtual ~IWheelOfFortuneCalls() = default;
  virtual Task<Result<social::WheelOfFortuneAnswer>> AcceptFreeWheelOfFortuneGift(
      std::string idGift, CancellationToken cancellationToken) = 0;
  virtual Task<Result<shop::InitPurchaseAnswer>> InitPurchase(int productId, CancellationToken cancellationToken) = 0;
  virtual Task<Result<std::string>> UpdatePurchaseStatus(std::string purchaseId, shop::PurchaseStatus status,
                                                         CancellationToken cancellationToken) = 0;
};

}  // namespace zedivi::progression
