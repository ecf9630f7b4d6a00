#pragma once

#include <string>

#include "engine/scene/component.h"
#include "progression/grand_slam.h"
#include "progression/progression_records.h"
#include "users/league_id.h"
#include "web/client.h"

namespace zedivi::progression {

/// These web calls of the feature, in each scene that makes them. `Webservice` answers with them.
class CompetitionCalls final : public Component {
 public:
  Task<Result<progression::GrandSlamInformation::VariantInfo>> GetGrandSlamInfo(int variantId,
                                                                                CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamInformation::UserGamesStatus>> GetGrandSlamUserGamesStatus(
      int variantId, CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamUserStatus>> GetGrandSlamUserStatus(CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamUserStatus>> GetGrandSlamUserResult(int slamId,
                                                                        CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamLeaderboardSlots>> GetGrandSlamLeaderboardStatus(
      int variantId, CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamLeaderboardSlots>> GetGrandSlamLeaderboardResult(
      int slamId, int variantId, CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamSubscribeAnswer>> GrandSlamSubscribe(int variantId,
                                                                         CancellationToken cancellationToken);
  Task<Result<std::string>> RequestLeagueFriends(CancellationToken cancellationToken);
  Task<Result<std::string>> RequestLeagueLeaderboard(users::LeagueId lId, CancellationToken cancellationToken);
  Task<Result<std::string>> RequestLeagueResultLeaderboard(users::LeagueId lId, CancellationToken cancellationToken);
  void GetLeagueSeasonResult(web::RequestCallback callback);
  Task<Result<progression::UsersLeagueJson>> GetUsersLeagueId(std::vector<int> uids,
                                                              CancellationToken cancellationToken);
  Task<Result<progression::LeagueSeasonJson>> GetCurrentSeasonStats(std::string userId,
                                                                    CancellationToken cancellationToken);
  Task<Result<std::string>> GetEventTopLeaderboard(CancellationToken cancellationToken);
  Task<Result<std::string>> GetEventResult(CancellationToken cancellationToken);
  void GetEventLeaderboard(int64_t eventId, web::RequestCallback callback);
  void GetCurrentEventRewards(web::RequestCallback callback);
  void GetLeaderboard(web::RequestCallback callback);

 private:
  Inject<web::WebClient> client_;
  Inject<web::TaskClient> taskClient_;
};

}  // namespace zedivi::progression
