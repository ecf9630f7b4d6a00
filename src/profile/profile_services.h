#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "progression/progression_records.h"
#include "users/friends_records.h"
#include "users/player_profile.h"

namespace zedivi::profile {

/// The two blocks of a profile's statistics.
struct IProfileStatsService {
  virtual ~IProfileStatsService() = default;
  virtual Task<Result<progression::LeagueSeasonJson>> GetCurrentSeasonStats(std::string userId,
                                                                            CancellationToken cancellationToken) = 0;
  virtual Task<Result<users::HistoricalStatsJson>> GetHistoricalStats(std::string userId,
                                                                      CancellationToken cancellationToken) = 0;
};

/// Reports a player to the moderators; the answer's text tells whether it was taken.
struct IReportAbuseService {
  virtual ~IReportAbuseService() = default;
  virtual Task<Result<std::string>> ReportPlayer(std::string uid, users::ReportAbuseType reportAbuseType,
                                                 CancellationToken cancellationToken) = 0;
};

/// The leagues that players are in now.
struct IUsersLeagueService {
  virtual ~IUsersLeagueService() = default;
  virtual Task<Result<progression::UsersLeagueJson>> GetUsersLeagueId(std::vector<int> uids,
                                                                      CancellationToken cancellationToken) = 0;
};

}  // namespace zedivi::profile
