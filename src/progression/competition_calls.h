#pragma once

#include <string>

#include "engine/scene/component.h"
#include "progression/league.h"
#include "progression/progression_records.h"
#include "users/league_id.h"
#include "web/client.h"

namespace zedivi::progression {

/// The leagues' calls that the profiles and the end of a game ask in either scene, bound under the interfaces that
/// they answer.
class CompetitionCalls final : public Component, public Implements<IUsersLeagueService, ILeagueSeasonStatsService> {
 public:
  Task<Result<progression::UsersLeagueJson>> GetUsersLeagueId(std::vector<int> uids,
                                                              CancellationToken cancellationToken) override;
  Task<Result<progression::LeagueSeasonJson>> GetCurrentSeasonStats(std::string userId,
                                                                    CancellationToken cancellationToken) override;

 private:
  Inject<web::WebClient> client_;
  Inject<web::TaskClient> taskClient_;
};

}  // namespace zedivi::progression
