#pragma once

#include <string>
#include <vector>

#include "users/league_id.h"

namespace zedivi::progression {

struct LeagueHistoryJson {
  int Period = 0;
  users::LeagueId LeagueId{};
  int Score = 0;
  int Rank = 0;
  int Loses = 0;
  int Wins = 0;

  void Fields(auto& field) { field("p", Period)("lid", LeagueId)("s", Score)("r", Rank)("l", Loses)("w", Wins); }
};

/// A player's current season.
struct LeagueSeasonJson {
  int StartDate = 0;
  int EndDate = 0;
  int Wins = 0;
  int Loses = 0;
  int BestWinStreak = 0;
  int Capots = 0;
  int BestStraight = 0;
  int HighestScore = 0;
  std::vector<LeagueHistoryJson> SeasonHistory;

  void Fields(auto& field) {
    field("sd", StartDate)("ed", EndDate)("w", Wins)("l", Loses)("bws", BestWinStreak)("c", Capots);
    field("bs", BestStraight)("hs", HighestScore)("sh", SeasonHistory);
  }
};

struct UserLeagueJson {
  int UserId = 0;
  users::LeagueId LeagueId{};

  void Fields(auto& field) { field("uid", UserId)("lid", LeagueId); }
};

struct UsersLeagueJson {
  std::vector<UserLeagueJson> UserLeagues;

  void Fields(auto& field) { field("ul", UserLeagues); }
};

/// The leagues' part of the lobby's start.
struct InitLobbyLeagueConfig {
  int sid = 0;  ///< The season; leagues are on when it is above 0.
  users::LeagueStatus s = users::LeagueStatus::UNKNOWN;
  float psrs = 0;        ///< Until the pre-season ends.
  float prs = 0;         ///< Until the period ends.
  std::vector<int> ids;  ///< The leagues available.
  bool r = false;        ///< A result is waiting.
  bool lle = false;      ///< The global view is shown.
  std::string slk;       ///< The key of the season's name.
  int pspc = 0;          ///< Pre-season count.
  int hls = 0;           ///< The size of the highest league.
  users::LeagueId lid = users::LeagueId::None;

  void Fields(auto& field) {
    field("sid", sid)("s", s)("psrs", psrs)("prs", prs)("ids", ids)("r", r)("lle", lle)("slk", slk);
    field("pspc", pspc)("hls", hls)("lid", lid);
  }
};

}  // namespace zedivi::progression
