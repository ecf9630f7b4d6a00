#pragma once

namespace zedivi::users {

/// A higher id is a better league. As a leaderboard, `None` is the player's own group.
enum class LeagueId { None = 0, Bronze = 1, Silver = 2, Gold = 3, Platinum = 4, Diamond = 5, Elite = 6, NbLeague = 7 };
enum class LeagueStatus {
  UNKNOWN = 0,
  NO_SEASON = 1,
  NO_MATCH_PLAYED = 2,
  RANKED = 3,
  PRE_SEASON = 4,
  SEASON_ENDED = 5
};
enum class LeagueType { CURRENT_GROUP = 0, TOP_100 = 1, FRIENDS = 2 };
enum class LeagueProgression { None = 0, Up = 1, Stay = 2, Down = 3 };

}  // namespace zedivi::users
