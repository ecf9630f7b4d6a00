#include "ads/ad_calls.h"

#include "ads/endpoints.h"
#include "ads/requests.h"
#include "web/bodies.h"
#include "web/reading.h"

namespace zedivi::ads {

namespace {

/// The server's keys may be unquoted. It must hold the four keys of a reward, "ca" and "cb" as 32-bit numbers; anything
/// else is ill-formatted.
EarnChipsVideoReward ReadReward(const std::string& text) {
  const auto json = Json::TryParseRelaxed(text);
  if (!json || !json->IsObject() || !json->Has("s") || !json->Has("c")) throw JsonError("Not a reward");
  const Json& amount = (*json)["ca"];
  const Json& balance = (*json)["cb"];
  const auto ca = amount.IsInteger() ? amount.ToInt() : std::nullopt;
  const auto cb = balance.IsInteger() ? balance.ToInt() : std::nullopt;
  if (!ca || !cb) throw JsonError("A reward's chips are not 32-bit numbers");
  return {*ca, *cb};
}

}  // namespace

using namespace web;

void AdCalls::GetEventScoreBoostReward(AnswerCallback<ads::BoostRewardAnswer> callback, const std::string& adNetwork) {
  const auto body = FormBody(R"({{ userToken: "{userToken}", platform:{platform}, adNetwork:"{adNetwork}" }})",
                             ads::BoostRewardRequest{UserToken(), kPlatform, adNetwork});
  client_->Send(ads::kGetEventScoreBoostReward, body, Reading(*client_, callback, WebClient::ErrorAnswer::IsRead));
}

void AdCalls::DeclineEventScoreBonus(AnswerCallback<WebserviceStatusAnswer> callback) {
  const auto body = FormBody(R"({{ userToken: "{userToken}", bonusSourceType:{bonusSourceType} }})",
                             ads::DeclineEventScoreBonusRequest{UserToken(), ads::BonusSourceType::VideoAd});
  client_->Send(ads::kDeclineEventScoreBonus, body, Reading(*client_, callback, WebClient::ErrorAnswer::IsRead));
}

void AdCalls::GetVideoAdFreeProductReward(AnswerCallback<ads::GetVideoAdFreeProductRewardAnswer> callback,
                                          ads::VideoAdFreeProductLocationType locationType,
                                          const std::string& adNetwork) {
  const auto body = FormBody(
      R"({{ userToken: "{userToken}",locationType:{locationType}, platform:{platform}, adNetwork:"{adNetwork}" }})",
      ads::VideoAdFreeProductRewardRequest{UserToken(), locationType, kPlatform, adNetwork});
  client_->Send(ads::kGetVideoAdFreeProductReward, body, Reading(*client_, callback, WebClient::ErrorAnswer::IsRead));
}

void AdCalls::GetVideoAdFreeProductAvailability(AnswerCallback<ads::GetVideoAdFreeProductAvailabilityAnswer> callback,
                                                ads::VideoAdFreeProductLocationType locationType) {
  const auto body = FormBody(R"({{ userToken: "{userToken}",locationTypes:{locationTypes} }})",
                             ads::VideoAdFreeProductAvailabilityRequest{UserToken(), {locationType}});
  client_->Send(ads::kGetVideoAdFreeProductAvailability, body,
                Reading(*client_, callback, WebClient::ErrorAnswer::IsRead));
}

void AdCalls::DeclineVideoAdFreeProduct(AnswerCallback<ads::DeclineVideoAdFreeProductAnswer> callback,
                                        ads::VideoAdFreeProductLocationType locationType) {
  const auto body = FormBody(R"({{ userToken: "{userToken}",locationType:{locationType}, platform:{platform} }})",
                             ads::DeclineVideoAdFreeProductRequest{UserToken(), locationType, kPlatform});
  client_->Send(ads::kDeclineVideoAdFreeProduct, body, Reading(*client_, callback, WebClient::ErrorAnswer::IsRead));
}

void AdCalls::CanShowEarnChipsVideo(AnswerCallback<Json> callback) {
  client_->Send(kCanShowEarnChipsVideo, TokenBody(), Reading(*client_, callback));
}

void AdCalls::GetEarnChipsVideoReward(AnswerOrErrorCallback<EarnChipsVideoReward> callback) {
  client_->Send(kGetEarnChipsVideoReward, TokenBody(), Answering(*client_, callback, ReadReward));
}

}  // namespace zedivi::ads
