#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "users/friends_records.h"
#include "users/player_profile.h"
#include "users/profile_services.h"
#include "web/client.h"

namespace zedivi::users {

struct IUsersInformationService;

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
  void ReplyFriendInvitation(web::WebCallback<web::HttpExchange, std::string, bool> callback, const std::string& uid,
                             bool accept);
  /// Gives the cached users their Facebook ids, then calls back, whatever the answer.
  void GetUsersIdsWithFbIds(const std::vector<std::string>& fbIds, web::WebCallback<> callback);
  void ParseFbIds(const std::string& jsonText, const web::WebCallback<>& callback);
  /// A user id that is written bare and is not decimal gives an error, and nothing is sent.
  Task<Result<std::string>> ReportPlayer(std::string uid, ReportAbuseType reportAbuseType,
                                         CancellationToken cancellationToken);
  Task<Result<HistoricalStatsJson>> GetHistoricalStats(std::string userId, CancellationToken cancellationToken);

 private:
  Inject<web::WebClient> client_;
  Inject<IUsersInformationService> usersInformationService_;
};

}  // namespace zedivi::users
