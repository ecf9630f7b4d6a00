/*
 * Sends the web calls of the rewarded ads, each to its own endpoint through one injected client.
 * Five of them format a body from a request record and wrap the caller's typed callback in
 * Reading, together with the client and the error answer's IsRead. The two calls for earned chips
 * send what TokenBody gives and hand the callback on unwrapped, so their callers get the finished
 * request itself.
 */
#include "ads/ad_calls.h"

#include "ads/endpoints.h"
#include "ads/requests.h"
#include "web/bodies.h"
#include "web/reading.h"

namespace zedivi::ads {

using namespace web;

void AdCalls::GetEventScoreBoostReward(AnswerCallback<ads::BoostRewardAnswer> callback, const std::string& adNetwork) {
  // The doubled braces stand for the literal braces of the body, and the single ones name values
  // of the record. The quotes around the two texts belong to the format string, while platform
  // goes in bare, so a new text value needs its own quotes here.
  const auto body = FormBody(R"({{ userToken: "{userToken}", platform:{platform}, adNetwork:"{adNetwork}" }})",
                             ads::BoostRewardRequest{UserToken(), kPlatform, adNetwork});
  client_->Send(ads::kGetEventScoreBoostReward, body, Reading(*client_, callback, WebClient::ErrorAnswer::IsRead));
}

void AdCalls::DeclineEventScoreBonus(AnswerCallback<WebserviceStatusAnswer> callback) {
  // The source type is fixed to the video ad, so a bonus from another source cannot be declined
  // through this call.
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
  // The request holds a list of locations, so the one asked for is wrapped as a list of one.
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

void AdCalls::CanShowEarnChipsVideo(RequestCallback callback) {
  client_->Send(kCanShowEarnChipsVideo, TokenBody(), std::move(callback));
}

// Takes no ad network, unlike the other two reward calls, so the body cannot name the one that
// served the video.
void AdCalls::GetEarnChipsVideoReward(RequestCallback callback) {
  client_->Send(kGetEarnChipsVideoReward, TokenBody(), std::move(callback));
}

}  // namespace zedivi::ads
