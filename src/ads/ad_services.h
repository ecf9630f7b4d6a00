#pragma once

#include <string>

#include "ads/rewarded_video_records.h"
#include "engine/io/json.h"
#include "web/records/user_token.h"
#include "web/web_callback.h"

// The calls of the rewarded videos and of the event-score boost.

namespace zedivi::ads {

struct IGetBoostRewardService {
  virtual ~IGetBoostRewardService() = default;
  virtual void GetEventScoreBoostReward(web::AnswerCallback<BoostRewardAnswer> callback,
                                        const std::string& adNetwork) = 0;
};

struct IDeclineEventScoreBonusService {
  virtual ~IDeclineEventScoreBonusService() = default;
  virtual void DeclineEventScoreBonus(web::AnswerCallback<web::WebserviceStatusAnswer> callback) = 0;
};

/// The chips of a watched movie-ticket video. Both hand on the finished request: the movie ticket's script reads the
/// reward, and shows its own popup for an answer that does not read.
struct IEarnChipsVideoRewardService {
  virtual ~IEarnChipsVideoRewardService() = default;
  virtual void CanShowEarnChipsVideo(web::RequestCallback callback) = 0;
  virtual void GetEarnChipsVideoReward(web::RequestCallback callback) = 0;
};

struct IGetVideoAdFreeProductRewardService {
  virtual ~IGetVideoAdFreeProductRewardService() = default;
  virtual void GetVideoAdFreeProductReward(web::AnswerCallback<GetVideoAdFreeProductRewardAnswer> callback,
                                           VideoAdFreeProductLocationType locationType,
                                           const std::string& adNetwork) = 0;
};

struct IGetVideoAdFreeProductAvailabilityService {
  virtual ~IGetVideoAdFreeProductAvailabilityService() = default;
  virtual void GetVideoAdFreeProductAvailability(web::AnswerCallback<GetVideoAdFreeProductAvailabilityAnswer> callback,
                                                 VideoAdFreeProductLocationType locationType) = 0;
};

struct IDeclineVideoAdFreeProductService {
  virtual ~IDeclineVideoAdFreeProductService() = default;
  virtual void DeclineVideoAdFreeProduct(web::AnswerCallback<DeclineVideoAdFreeProductAnswer> callback,
                                         VideoAdFreeProductLocationType locationType) = 0;
};

}  // namespace zedivi::ads
