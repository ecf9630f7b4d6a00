/*
 * Forwards the advertising part of Webservice to adCalls_ and keeps no state of its own. Each
 * method moves the caller's callback on, passes the other arguments unchanged and hands back
 * control when the delegate returns. adCalls_ has to be set before the first call, because no
 * method here tests it.
 */
#include "ads/ad_calls.h"
#include "webservice/webservice.h"

namespace zedivi::webservice {

// adNetwork is only borrowed for the length of this call, while the callback is owned here and
// given away by the move.
void Webservice::GetEventScoreBoostReward(AnswerCallback<ads::BoostRewardAnswer> callback,
                                          const std::string& adNetwork) {
  return adCalls_->GetEventScoreBoostReward(std::move(callback), adNetwork);
}

void Webservice::DeclineEventScoreBonus(AnswerCallback<web::WebserviceStatusAnswer> callback) {
  return adCalls_->DeclineEventScoreBonus(std::move(callback));
}

void Webservice::GetVideoAdFreeProductReward(AnswerCallback<ads::GetVideoAdFreeProductRewardAnswer> callback,
                                             ads::VideoAdFreeProductLocationType locationType,
                                             const std::string& adNetwork) {
  return adCalls_->GetVideoAdFreeProductReward(std::move(callback), locationType, adNetwork);
}

void Webservice::GetVideoAdFreeProductAvailability(
    AnswerCallback<ads::GetVideoAdFreeProductAvailabilityAnswer> callback,
    ads::VideoAdFreeProductLocationType locationType) {
  return adCalls_->GetVideoAdFreeProductAvailability(std::move(callback), locationType);
}

void Webservice::DeclineVideoAdFreeProduct(AnswerCallback<ads::DeclineVideoAdFreeProductAnswer> callback,
                                           ads::VideoAdFreeProductLocationType locationType) {
  return adCalls_->DeclineVideoAdFreeProduct(std::move(callback), locationType);
}

// Takes a RequestCallback instead of a typed AnswerCallback, so no answer record is named at this
// level.
void Webservice::CanShowEarnChipsVideo(RequestCallback callback) {
  return adCalls_->CanShowEarnChipsVideo(std::move(callback));
}

void Webservice::GetEarnChipsVideoReward(RequestCallback callback) {
  return adCalls_->GetEarnChipsVideoReward(std::move(callback));
}

}  // namespace zedivi::webservice
