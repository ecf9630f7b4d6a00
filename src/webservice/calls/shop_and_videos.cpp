/*
 * Builds the bodies of the shop and reward video requests and posts them. InitPurchase parses its
 * answer into a record, while the product list and the status update return the text as it came.
 * The video calls send just TokenBody() and pass the callback to Send unwrapped, so it receives
 * the unparsed answer.
 */
#include "ads/endpoints.h"
#include "ads/requests.h"
#include "shop/endpoints.h"
#include "shop/shop_records.h"
#include "webservice/calls/reading.h"

namespace zedivi::webservice {

using namespace web;

Task<Result<std::string>> Webservice::GetChipsProducts(bool classic, CancellationToken token) {
  // The fields are named, so they must keep the order in which the record declares them, or the
  // code will not compile.
  const auto body = WriteJson(shop::ChipsProductRequest{
      .userToken = UserToken(), .isClassic = classic, .platform = Platform, .includeStopAds = true});
  co_return co_await Post(shop::kGetAndroidProducts, body, token);
}

Task<Result<shop::InitPurchaseAnswer>> Webservice::InitPurchase(int productId, CancellationToken token) {
  const auto body = WriteJson(shop::InitPurchaseRequest{Signed(), productId, TransactionType});
  co_return Read<shop::InitPurchaseAnswer>(co_await Post(shop::kInitPurchase, body, token));
}

Task<Result<std::string>> Webservice::UpdatePurchaseStatus(std::string purchaseId, shop::PurchaseStatus status,
                                                           CancellationToken token) {
  // The one call that names no platform.
  const auto body = WriteJson(shop::UpdatePurchaseStatusRequest{{UserToken(), 0}, purchaseId, status, TransactionType});
  co_return co_await Post(shop::kUpdatePurchaseStatus, body, token);
}

void Webservice::CanShowEarnChipsVideo(RequestCallback callback) {
  Send(ads::kCanShowEarnChipsVideo, TokenBody(), callback);
}

void Webservice::GetEarnChipsVideoReward(RequestCallback callback) {
  Send(ads::kGetEarnChipsVideoReward, TokenBody(), callback);
}

}  // namespace zedivi::webservice
