#pragma once

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "users/friends_records.h"
#include "web/web_callback.h"

// The calls of a player's profile: their history, achievements and friends.

namespace zedivi::users {

struct ITransactionHistoryService {
  virtual ~ITransactionHistoryService() = default;
  virtual void GetTransactionHistory(web::RequestCallback callback) = 0;
};

struct IAchievementService {
  virtual ~IAchievementService() = default;
  virtual void GetUserAchievements(web::RequestCallback callback) = 0;
};

struct IFriendsService {
  virtual ~IFriendsService() = default;
  virtual void GetFriends(web::RequestCallback callback) = 0;
  virtual Task<Result<users::FriendsJson>> GetFriendsAsync(CancellationToken cancellationToken) = 0;
  /// Outside a game, the request id is -1.
  virtual void AddFriend(web::RequestCallback callback, const std::string& uid, int64_t gameRequestId) = 0;
  virtual Task<Result<users::AddFriendJson>> AddFriendAsync(std::string uid, int64_t gameRequestId,
                                                            CancellationToken cancellationToken) = 0;
  virtual void RemoveFriend(web::RequestCallback callback, const std::string& uid) = 0;
  virtual Task<Result<bool>> RemoveFriendAsync(std::string uid, CancellationToken cancellationToken) = 0;
};

}  // namespace zedivi::users
