/*
 * Gives `LeagueCalls` its compile-time endpoint constants: the player's own group and a chosen
 * league have separate calls, both for the running board and for a finished period, so the
 * constant picked must match the body sent with it.
 */
#pragma once

#include "web/client.h"
#include "web/endpoints.h"

// The calls of the leagues' screen, by area and name.

namespace zedivi::progression {

inline constexpr web::Endpoint kGetCurrentLeagueGroup{web::area::kLeagues, "GetCurrentLeagueGroup"};
inline constexpr web::Endpoint kGetFriendsLeagues{web::area::kLeagues, "GetFriendsLeagues"};
inline constexpr web::Endpoint kGetLeagueGroupResult{web::area::kLeagues, "GetLeagueGroupResult"};
inline constexpr web::Endpoint kGetLeagueLeaderboardResult{web::area::kLeagues, "GetLeagueLeaderboardResult"};
inline constexpr web::Endpoint kGetLeagueLeaderboard{web::area::kLeagues, "GetLeagueLeaderboard"};
inline constexpr web::Endpoint kGetLeagueSeasonResult{web::area::kLeagues, "GetLeagueSeasonResult"};

}  // namespace zedivi::progression
