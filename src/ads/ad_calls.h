#pragma once

#include <string>

#include "ads/rewarded_video_records.h"
#include "engine/scene/component.h"
#include "web/client.h"
#include "web/records/user_token.h"

namespace zedivi::ads {

/// These web calls of the feature, in each scene that makes them. `Webservice` answers with them.
class AdCalls final : public Component {
 public:
  void GetEventScoreBoostReward(web::AnswerCallback<ads::BoostRewardAnswer> callback, const std::string& adNetwork);
  void DeclineEventScoreBonus(web::AnswerCallback<web::WebserviceStatusAnswer> callback);
  void GetVideoAdFreeProductReward(web::AnswerCallback<ads::GetVideoAdFreeProductRewardAnswer> callback,
                                   ads::VideoAdFreeProductLocationType locationType, const std::string& adNetwork);
  void GetVideoAdFreeProductAvailability(web::AnswerCallback<ads::GetVideoAdFreeProductAvailabilityAnswer> callback,
                                         ads::VideoAdFreeProductLocationType locationType);
  void CanShowEarnChipsVideo(web::RequestCallback callback);
  void GetEarnChipsVideoReward(web::RequestCallback callback);
  void DeclineVideoAdFreeProduct(web::AnswerCallback<ads::DeclineVideoAdFreeProductAnswer> callback,
                                 ads::VideoAdFreeProductLocationType locationType);

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::ads
