#pragma once

#include <string>

#include "engine/scene/component.h"
#include "users/friends_records.h"
#include "users/profile_services.h"
#include "web/client.h"

namespace zedivi::users {

/// These web calls of the feature, in each scene that makes them. `Webservice` answers with them.
class ProfileCalls final : public Component {
 public:
  void GetTransactionHistory(web::RequestCallback callback);
  void GetUserAchievements(web::RequestCallback callback);
  void GetFriends(web::RequestCallback callback);
  Task<Result<users::FriendsJson>> GetFriendsAsync(CancellationToken cancellationToken);
  void AddFriend(web::RequestCallback callback, const std::string& uid, int64_t gameRequestId);
  Task<Result<users::AddFriendJson>> AddFriendAsync(std::string uid, int64_t gameRequestId,
                                                    CancellationToken cancellationToken);
  void RemoveFriend(web::RequestCallback callback, const std::string& uid);
  Task<Result<bool>> RemoveFriendAsync(std::string uid, CancellationToken cancellationToken);

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::users
