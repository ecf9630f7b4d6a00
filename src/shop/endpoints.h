#pragma once

#include "web/client.h"
#include "web/endpoints.h"

// The calls of the web services that this feature makes, by area and name.

namespace zedivi::shop {

inline constexpr web::Endpoint kGetAndroidProducts{web::area::kShop, "GetAndroidProducts"};
inline constexpr web::Endpoint kInitPurchase{web::area::kShop, "InitPurchase"};
inline constexpr web::Endpoint kUpdatePurchaseStatus{web::area::kShop, "UpdatePurchaseStatus"};
inline constexpr web::Endpoint kValidateGooglePurchaseWithCurrency{web::area::kShop,
                                                                   "ValidateGooglePurchaseWithCurrency"};

}  // namespace zedivi::shop
