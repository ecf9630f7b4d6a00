#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "users/friends_records.h"
#include "users/player_profile.h"
#include "users/profile_requests.h"
#include "web/web_callback.h"

// The calls of a player's profile: their history, achievements and friends.

namespace zedivi::users {

struct IAchievementService {
  virtual ~IAchievementService() = default;
  virtual void GetUserAchievements(web::RequestCallback callback) = 0;
};

struct IFriendsService {
  virtual ~IFriendsService() = default;
  /// The callback forms hand on the finished request, whose answer's text the caller reads.
  virtual void GetFriends(web::RequestCallback callBack) = 0;
  virtual Task<Result<users::FriendsJson>> GetFriendsAsync(CancellationToken cancellationToken) = 0;
  /// Outside a game, the request id is -1.
  virtual void AddFriend(web::RequestCallback callBack, const std::string& uid, int64_t gameRequestId) = 0;
  virtual Task<Result<users::AddFriendJson>> AddFriendAsync(std::string uid, int64_t gameRequestId,
                                                            CancellationToken cancellationToken) = 0;
  virtual void RemoveFriend(web::RequestCallback callBack, const std::string& uid) = 0;
  /// Whether the answer is the bare `true`.
  virtual Task<Result<bool>> RemoveFriendAsync(std::string uid, CancellationToken cancellationToken) = 0;
};

/// The answer to a friend request, which calls back with the finished request, the sender and the answer given. The
/// requests' panel reads it, and shows its own popup for an answer that does not read.
struct IFriendInvitationReplyService {
  virtual ~IFriendInvitationReplyService() = default;
  virtual void ReplyFriendInvitation(FriendInvitationReplyCallback callback, const std::string& uid, bool accept) = 0;
};

/// Reports a player to the moderators. The answer's text, which the profile reads, tells whether the report was taken.
struct IReportAbuseService {
  virtual ~IReportAbuseService() = default;
  virtual Task<Result<std::string>> ReportPlayer(std::string uid, ReportAbuseType reportAbuseType,
                                                 CancellationToken cancellationToken) = 0;
};

/// A player's statistics since they began.
struct IHistoricalStatsService {
  virtual ~IHistoricalStatsService() = default;
  virtual Task<Result<HistoricalStatsJson>> GetHistoricalStats(std::string userId,
                                                               CancellationToken cancellationToken) = 0;
};

/// Gives the cached users their Facebook ids, then calls back, whatever the answer.
struct IFacebookIdsService {
  virtual ~IFacebookIdsService() = default;
  virtual void GetUsersIdsWithFbIds(const std::vector<std::string>& fbIds, web::WebCallback<> callback) = 0;
};

}  // namespace zedivi::users
