/*
 * Sends the shop's requests through one web client and turns the answers into what the callers
 * wait for. A method writes its record as JSON, posts it to its endpoint and hands back the plain
 * text or a record read from it; the history leaves the reading to a callback. Nothing is kept
 * between calls, so the order in which a purchase goes through them is the caller's to keep.
 */
#include "shop/shop_calls.h"

#include "shop/endpoints.h"
#include "shop/iap/confirm_records.h"
#include "shop/products.h"
#include "shop/requests.h"
#include "shop/shop_records.h"
#include "users/endpoints.h"
#include "web/bodies.h"
#include "web/reading.h"

namespace zedivi::shop {

using namespace web;

Task<Result<std::string>> ShopCalls::GetChipsProducts(bool classic, CancellationToken token) {
  const auto body = WriteJson(shop::ChipsProductRequest{
      .userToken = UserToken(), .isClassic = classic, .platform = kPlatform, .includeStopAds = true});
  return client_->Post(shop::kGetAndroidProducts, body, std::move(token));
}

Task<Result<std::optional<shop::ValidatePurchaseResult>>> ShopCalls::ValidateGooglePurchaseWithCurrency(
    std::string jsonData, std::string token, std::string paidAmount, std::string currency, std::string productId,
    CancellationToken cancellationToken) {
  // The four strings are moved away here and must not be read below. `productId` stays: the
  // coroutine's frame keeps it for the debug line after the wait.
  const auto body = WriteJson(shop::ConfirmPurchaseAndroid{.userToken = UserToken(),
                                                           .jsonData = std::move(jsonData),
                                                           .token = std::move(token),
                                                           .paidAmount = std::move(paidAmount),
                                                           .currency = std::move(currency),
                                                           .platform = kPlatform});
  const auto answer = co_await client_->Post(shop::kValidateGooglePurchaseWithCurrency, body, cancellationToken);
  if (answer.IsOk())
    LogDebug("ConfirmPurchaseController - Answer: \"{}\" - Purchased: \"{}\"", answer.Value(), productId);
  // An empty answer is the server's silence, not an unreadable one.
  co_return answer.MapSafe([](const std::string& text) -> std::optional<shop::ValidatePurchaseResult> {
    if (text.empty()) return std::nullopt;
    // So "" gives an Ok result without a record, while text that cannot be read ends as the
    // result's error.
    return ReadJson<shop::ValidatePurchaseResult>(text);
  });
}

Task<Result<shop::InitPurchaseAnswer>> ShopCalls::InitPurchase(int productId, CancellationToken token) {
  // Filled by position, so the order must follow the record's members.
  const auto body = WriteJson(shop::InitPurchaseRequest{Signed(), productId, web::TransactionType});
  co_return Read<shop::InitPurchaseAnswer>(co_await client_->Post(shop::kInitPurchase, body, token));
}

Task<Result<std::string>> ShopCalls::UpdatePurchaseStatus(std::string purchaseId, shop::PurchaseStatus status,
                                                          CancellationToken token) {
  // The one call that names no platform.
  const auto body =
      WriteJson(shop::UpdatePurchaseStatusRequest{{UserToken(), 0}, purchaseId, status, web::TransactionType});
  co_return co_await client_->Post(shop::kUpdatePurchaseStatus, body, token);
}

// No task here: the caller gets the exchange in its callback and has to judge success itself.
void ShopCalls::GetTransactionHistory(RequestCallback callback) {
  client_->Send(users::kGetTransactionHistory, WriteJson(Signed()), std::move(callback));
}

}  // namespace zedivi::shop
