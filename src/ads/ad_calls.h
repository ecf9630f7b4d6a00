/*
 * Declares the one component that answers six narrow service interfaces of the ads, so a caller
 * can depend on just the call it needs. The methods share only the injected client and keep no
 * state between calls; each answer goes to the callback given with its own call.
 */
#pragma once

#include <string>

#include "ads/ad_services.h"
#include "ads/rewarded_video_records.h"
#include "engine/scene/component.h"
#include "web/client.h"
#include "web/records/user_token.h"

namespace zedivi::ads {

/// These web calls of the feature, in each scene that makes them, bound under the interfaces that they answer.
class AdCalls final : public Component,
                      public Implements<IGetBoostRewardService, IDeclineEventScoreBonusService,
                                        IGetVideoAdFreeProductRewardService, IGetVideoAdFreeProductAvailabilityService,
                                        IDeclineVideoAdFreeProductService, IEarnChipsVideoRewardService> {
 public:
  void GetEventScoreBoostReward(web::AnswerCallback<ads::BoostRewardAnswer> callback,
                                const std::string& adNetwork) override;
  void DeclineEventScoreBonus(web::AnswerCallback<web::WebserviceStatusAnswer> callback) override;
  void GetVideoAdFreeProductReward(web::AnswerCallback<ads::GetVideoAdFreeProductRewardAnswer> callback,
                                   ads::VideoAdFreeProductLocationType locationType,
                                   const std::string& adNetwork) override;
  // Asks about one location per call, though the request it sends can hold several.
  void GetVideoAdFreeProductAvailability(web::AnswerCallback<ads::GetVideoAdFreeProductAvailabilityAnswer> callback,
                                         ads::VideoAdFreeProductLocationType locationType) override;
  void DeclineVideoAdFreeProduct(web::AnswerCallback<ads::DeclineVideoAdFreeProductAnswer> callback,
                                 ads::VideoAdFreeProductLocationType locationType) override;

  // This call and the next take the plain request callback instead of a typed one, because the
  // answer is not parsed on the way.
  void CanShowEarnChipsVideo(web::RequestCallback callback) override;
  void GetEarnChipsVideoReward(web::RequestCallback callback) override;

 private:
  // Each call uses it without a check, so none may be made before injection has filled it.
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::ads
