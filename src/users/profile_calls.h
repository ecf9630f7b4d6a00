#pragma once

#include <string>
#include <vector>

#include "engine/rx/subject.h"
#include "engine/scene/component.h"
#include "users/friends_records.h"
#include "users/player_profile.h"
#include "users/profile_services.h"
#include "web/client.h"

namespace zedivi::users {

struct IUsersInformationService;

/// These web calls of the feature, in each scene that makes them, bound under the interfaces that they answer.
class ProfileCalls final
    : public Component,
      public Implements<IAchievementService, IFriendsService, IFriendInvitationReplyService, IReportAbuseService,
                        IHistoricalStatsService, IFacebookIdsService, IObservable<FriendListChanged>> {
 public:
  void GetUserAchievements(web::RequestCallback callback) override;
  void GetFriends(web::RequestCallback callBack) override;
  Task<Result<users::FriendsJson>> GetFriendsAsync(CancellationToken cancellationToken) override;
  void AddFriend(web::RequestCallback callBack, const std::string& uid, int64_t gameRequestId) override;
  Task<Result<users::AddFriendJson>> AddFriendAsync(std::string uid, int64_t gameRequestId,
                                                    CancellationToken cancellationToken) override;
  void RemoveFriend(web::RequestCallback callBack, const std::string& uid) override;
  Task<Result<bool>> RemoveFriendAsync(std::string uid, CancellationToken cancellationToken) override;
  void ReplyFriendInvitation(FriendInvitationReplyCallback callback, const std::string& uid, bool accept) override;
  /// Gives the cached users their Facebook ids, then calls back, whatever the answer.
  void GetUsersIdsWithFbIds(const std::vector<std::string>& fbIds, web::WebCallback<> callback) override;
  void ParseFbIds(const std::string& jsonText, const web::WebCallback<>& callback);
  /// A user id that is written bare and is not decimal gives an error, and nothing is sent.
  Task<Result<std::string>> ReportPlayer(std::string uid, ReportAbuseType reportAbuseType,
                                         CancellationToken cancellationToken) override;
  Task<Result<HistoricalStatsJson>> GetHistoricalStats(std::string userId,
                                                       CancellationToken cancellationToken) override;

 private:
  rx_detail::Source Untyped() const override { return friendListChanged_.Untyped(); }
  void FriendListChangedIf(bool changed) {
    if (changed) friendListChanged_.OnNext({});
  }

  Inject<web::WebClient> client_;
  Inject<IUsersInformationService> usersInformationService_;
  Subject<FriendListChanged> friendListChanged_;
};

}  // namespace zedivi::users
