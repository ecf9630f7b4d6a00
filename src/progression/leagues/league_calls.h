#pragma once

#include "engine/scene/component.h"
#include "progression/leagues/league_services.h"
#include "web/client.h"

namespace zedivi::progression {

/// The leagues screen's web calls, which its installer adds to the lobby, bound under the interfaces that they answer.
class LeagueCalls final : public Component, public Implements<ILeaguesService> {
 public:
  Task<Result<League>> RequestLeagueFriends(std::optional<League> held, CancellationToken cancellationToken) override;
  Task<Result<League>> RequestLeagueLeaderboard(users::LeagueId lId, std::optional<League> held,
                                                CancellationToken cancellationToken) override;
  Task<Result<League>> RequestLeagueResultLeaderboard(users::LeagueId lId, std::optional<League> held,
                                                      CancellationToken cancellationToken) override;
  void GetLeagueSeasonResult(web::AnswerCallback<Json> callback) override;

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::progression
