#pragma once

#include <string>

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "users/league_id.h"
#include "web/web_callback.h"

namespace zedivi::progression {

/// The leagues' boards, each handed on as its answer's text, unread: the leaderboard reads it into a `League`.
/// `LeagueId::None` asks for the player's own group.
struct ILeaguesService {
  virtual ~ILeaguesService() = default;
  virtual Task<Result<std::string>> RequestLeagueFriends(CancellationToken cancellationToken) = 0;
  virtual Task<Result<std::string>> RequestLeagueLeaderboard(users::LeagueId lId,
                                                             CancellationToken cancellationToken) = 0;
  virtual Task<Result<std::string>> RequestLeagueResultLeaderboard(users::LeagueId lId,
                                                                   CancellationToken cancellationToken) = 0;
  /// Hands on the finished request, unread.
  virtual void GetLeagueSeasonResult(web::RequestCallback callback) = 0;
};

}  // namespace zedivi::progression
