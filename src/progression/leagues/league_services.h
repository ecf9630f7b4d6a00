#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/io/json.h"
#include "foundation/result/result.h"
#include "progression/leagues/league_records.h"
#include "users/league_id.h"
#include "web/web_callback.h"

namespace zedivi::progression {

/// The leagues' boards. `LeagueId::None` asks for the player's own group. An answer that cannot be read is the error,
/// a `JsonError`. Each answer is read over the board already held, if any: what the answer leaves out keeps its value.
struct ILeaguesService {
  virtual ~ILeaguesService() = default;
  virtual Task<Result<League>> RequestLeagueFriends(std::optional<League> held,
                                                    CancellationToken cancellationToken) = 0;
  virtual Task<Result<League>> RequestLeagueLeaderboard(users::LeagueId lId, std::optional<League> held,
                                                        CancellationToken cancellationToken) = 0;
  virtual Task<Result<League>> RequestLeagueResultLeaderboard(users::LeagueId lId, std::optional<League> held,
                                                              CancellationToken cancellationToken) = 0;
  /// Its answer's form is not fixed: any JSON reads.
  virtual void GetLeagueSeasonResult(web::AnswerCallback<Json> callback) = 0;
};

}  // namespace zedivi::progression
