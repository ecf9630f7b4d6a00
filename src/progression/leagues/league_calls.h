#pragma once

#include "engine/scene/component.h"
#include "progression/leagues/league_services.h"
#include "web/client.h"

namespace zedivi::progression {

/// The leagues screen's web calls, which its installer adds to the lobby, bound under the interfaces that they answer.
class LeagueCalls final : public Component, public Implements<ILeaguesService> {
 public:
  Task<Result<std::string>> RequestLeagueFriends(CancellationToken cancellationToken) override;
  Task<Result<std::string>> RequestLeagueLeaderboard(users::LeagueId lId, CancellationToken cancellationToken) override;
  Task<Result<std::string>> RequestLeagueResultLeaderboard(users::LeagueId lId,
                                                           CancellationToken cancellationToken) override;
  void GetLeagueSeasonResult(web::RequestCallback callback) override;

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::progression
