/*
 * Declares small abstract interfaces over the web calls, so that a feature can depend on one group
 * of calls alone. Most calls return nothing and hand their outcome to a callback. The others
 * return a `Task` of a `Result`, which the caller awaits and can cancel through a token. The
 * friends interface offers both forms of its calls side by side.
 */
#pragma once

#include <cstdint>
#include <string>

#include "ads/rewarded_video_records.h"
#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "users/friends_records.h"
#include "web/records/game.h"
#include "web/records/user_token.h"
#include "web/transport/http_exchange.h"
#include "web/web_callback.h"

// The narrow faces of `Webservice`, for the features that need only a call or two.

namespace zedivi::web {

// The callback is the only way for the outcome to come back: the method returns nothing and takes
// no token to cancel with.
struct ITransactionHistoryService {
  virtual ~ITransactionHistoryService() = default;
  virtual void GetTransactionHistory(RequestCallback callback) = 0;
};

struct IAchievementService {
  virtual ~IAchievementService() = default;
  virtual void GetUserAchievements(RequestCallback callback) = 0;
};

struct IGetUserRoomInfoService {
  virtual ~IGetUserRoomInfoService() = default;
  virtual void GetUserRoomInfo(AnswerCallback<UserRoomInfo> callback) = 0;
};

struct IGetBoostRewardService {
  virtual ~IGetBoostRewardService() = default;
  // `adNetwork` is a reference that the caller need keep valid only during the call, so an
  // implementation that uses it later must copy it.
  virtual void GetEventScoreBoostReward(AnswerCallback<ads::BoostRewardAnswer> callback,
                                        const std::string& adNetwork) = 0;
};

struct IDeclineEventScoreBonusService {
  virtual ~IDeclineEventScoreBonusService() = default;
  virtual void DeclineEventScoreBonus(AnswerCallback<WebserviceStatusAnswer> callback) = 0;
};

// Availability, reward and refusal of a free product are three separate interfaces, tied together
// by the same `locationType`. Only the reward also takes the ad network.
struct IGetVideoAdFreeProductRewardService {
  virtual ~IGetVideoAdFreeProductRewardService() = default;
  virtual void GetVideoAdFreeProductReward(AnswerCallback<ads::GetVideoAdFreeProductRewardAnswer> callback,
                                           ads::VideoAdFreeProductLocationType locationType,
                                           const std::string& adNetwork) = 0;
};

// Both questions are asked in the awaited form only; a caller has to look at the `Result` before
// it uses the answer.
struct IGameRatingService {
  virtual ~IGameRatingService() = default;
  virtual Task<Result<CanUserRateGameAnswer>> CanUserRateGame(CancellationToken cancellationToken) = 0;
  virtual Task<Result<ValidateGameRatingAnswer>> ValidateGameRating(CancellationToken cancellationToken) = 0;
};

struct IGetVideoAdFreeProductAvailabilityService {
  virtual ~IGetVideoAdFreeProductAvailabilityService() = default;
  virtual void GetVideoAdFreeProductAvailability(AnswerCallback<ads::GetVideoAdFreeProductAvailabilityAnswer> callback,
                                                 ads::VideoAdFreeProductLocationType locationType) = 0;
};

struct IDeclineVideoAdFreeProductService {
  virtual ~IDeclineVideoAdFreeProductService() = default;
  virtual void DeclineVideoAdFreeProduct(AnswerCallback<ads::DeclineVideoAdFreeProductAnswer> callback,
                                         ads::VideoAdFreeProductLocationType locationType) = 0;
};

struct IValidateTutorialDisplayService {
  virtual ~IValidateTutorialDisplayService() = default;
  virtual void ValidateTutorialDisplay(AnswerCallback<ValidateTutorialDisplayAnswer> callback,
                                       protocol::GameVariant variant) = 0;
};

// Each action comes once with a callback and once as a task. A change to what one form takes
// usually concerns its twin as well.
struct IFriendsService {
  virtual ~IFriendsService() = default;
  virtual void GetFriends(RequestCallback callback) = 0;
  virtual Task<Result<users::FriendsJson>> GetFriendsAsync(CancellationToken cancellationToken) = 0;
  /// Outside a game, the request id is -1.
  virtual void AddFriend(RequestCallback callback, const std::string& uid, int64_t gameRequestId) = 0;
  // The uid is taken by value, unlike in `AddFriend`: a coroutine keeps its own copy across
  // suspensions, where a reference could outlive the caller's string. The request id follows the
  // same rule as there, -1 included.
  virtual Task<Result<users::AddFriendJson>> AddFriendAsync(std::string uid, int64_t gameRequestId,
                                                            CancellationToken cancellationToken) = 0;
  virtual void RemoveFriend(RequestCallback callback, const std::string& uid) = 0;
  // Success carries a bool of its own, so a `Result` that is no error is not yet the whole answer.
  virtual Task<Result<bool>> RemoveFriendAsync(std::string uid, CancellationToken cancellationToken) = 0;
};

struct IDeleteAccountService {
  virtual ~IDeleteAccountService() = default;
  virtual void RequestDeleteAccount(RequestCallback callback) = 0;
  /// With the token that the refused sign-in gave.
  virtual void ReactivateDeletedAccount(const std::string& userToken, RequestCallback callback) = 0;
};

}  // namespace zedivi::web
