#pragma once

#include <string>

#include "engine/scene/component.h"
#include "progression/league.h"
#include "progression/progression_records.h"
#include "users/league_id.h"
#include "web/client.h"

namespace zedivi::progression {

/// The leagues' call that the profiles ask in either scene, bound under the interface that it answers.
class CompetitionCalls final : public Component, public Implements<ILeagueSeasonStatsService> {
 public:
  Task<Result<progression::LeagueSeasonJson>> GetCurrentSeasonStats(std::string userId,
                                                                    CancellationToken cancellationToken) override;

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::progression
