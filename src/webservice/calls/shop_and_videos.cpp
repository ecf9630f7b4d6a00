#include "shop/shop_records.h"
#include "webservice/calls/reading.h"

namespace zedivi::webservice {

using namespace web;

Task<Result<std::string>> Webservice::GetChipsProducts(bool classic, CancellationToken token) {
  const auto body = WriteJson(shop::ChipsProductRequest{
      .userToken = UserToken(), .isClassic = classic, .platform = Platform, .includeStopAds = true});
  co_return co_await Post(area::kShop, "GetAndroidProducts", body, token);
}

Task<Result<shop::InitPurchaseAnswer>> Webservice::InitPurchase(int productId, CancellationToken token) {
  const auto body = WriteJson(shop::InitPurchaseRequest{Signed(), productId, TransactionType});
  co_return Read<shop::InitPurchaseAnswer>(co_await Post(area::kShop, "InitPurchase", body, token));
}

Task<Result<std::string>> Webservice::UpdatePurchaseStatus(std::string purchaseId, shop::PurchaseStatus status,
                                                           CancellationToken token) {
  // The one call that names no platform.
  const auto body = WriteJson(shop::UpdatePurchaseStatusRequest{{UserToken(), 0}, purchaseId, status, TransactionType});
  co_return co_await Post(area::kShop, "UpdatePurchaseStatus", body, token);
}

void Webservice::CanShowEarnChipsVideo(RequestCallback callback) {
  Send(area::kLobby, "CanShowEarnChipsVideo", TokenBody(), callback);
}

void Webservice::GetEarnChipsVideoReward(RequestCallback callback) {
  Send(area::kLobby, "GetEarnChipsVideoReward", TokenBody(), callback);
}

void Webservice::GetEventScoreBoostReward(AnswerCallback<ads::BoostRewardAnswer> callback,
                                          const std::string& adNetwork) {
  const auto body =
      TemplateBody(R"({{ userToken: "{0}", platform:{1}, adNetwork:"{2}" }})", UserToken(), Platform, adNetwork);
  Send(area::kLobby, "GetEventScoreBoostReward", body, Reading(callback, ErrorAnswer::IsRead));
}

void Webservice::DeclineEventScoreBonus(AnswerCallback<WebserviceStatusAnswer> callback) {
  const auto body =
      TemplateBody(R"({{ userToken: "{0}", bonusSourceType:{1} }})", UserToken(), ads::BonusSourceType::VideoAd);
  Send(area::kGame, "DeclineEventScoreBonus", body, Reading(callback, ErrorAnswer::IsRead));
}

void Webservice::GetVideoAdFreeProductAvailability(
    AnswerCallback<ads::GetVideoAdFreeProductAvailabilityAnswer> callback,
    ads::VideoAdFreeProductLocationType locationType) {
  const auto body =
      TemplateBody(R"({{ userToken: "{0}",locationTypes:{1} }})", UserToken(), Json::Array({locationType}));
  Send(area::kAd, "GetVideoAdFreeProductAvailability", body, Reading(callback, ErrorAnswer::IsRead));
}

void Webservice::GetVideoAdFreeProductReward(AnswerCallback<ads::GetVideoAdFreeProductRewardAnswer> callback,
                                             ads::VideoAdFreeProductLocationType locationType,
                                             const std::string& adNetwork) {
  const auto body = TemplateBody(R"({{ userToken: "{0}",locationType:{1}, platform:{2}, adNetwork:"{3}" }})",
                                 UserToken(), locationType, Platform, adNetwork);
  Send(area::kLobby, "GetVideoAdFreeProductReward", body, Reading(callback, ErrorAnswer::IsRead));
}

void Webservice::DeclineVideoAdFreeProduct(AnswerCallback<ads::DeclineVideoAdFreeProductAnswer> callback,
                                           ads::VideoAdFreeProductLocationType locationType) {
  const auto body =
      TemplateBody(R"({{ userToken: "{0}",locationType:{1}, platform:{2} }})", UserToken(), locationType, Platform);
  Send(area::kAd, "DeclineVideoAdFreeProduct", body, Reading(callback, ErrorAnswer::IsRead));
}

}  // namespace zedivi::webservice
