/*
 * Pairs the Grand Slam's web area with the name of each call, for GrandSlamCalls to hand to the
 * web client's Post. The names are part of the request, so they must match the server's letter for
 * letter, whatever the constants are called.
 */
#pragma once

#include "web/client.h"
#include "web/endpoints.h"

// The calls of the Grand Slam's screens, by area and name.

namespace zedivi::progression {

inline constexpr web::Endpoint kGetGrandSlamInfo{web::area::kGrandSlam, "GetGrandSlamInfo"};
inline constexpr web::Endpoint kGetGrandSlamLeaderboardResult{web::area::kGrandSlam, "GetGrandSlamLeaderboardResult"};
inline constexpr web::Endpoint kGetGrandSlamLeaderboardStatus{web::area::kGrandSlam, "GetGrandSlamLeaderboardStatus"};
inline constexpr web::Endpoint kGetGrandSlamUserGamesStatus{web::area::kGrandSlam, "GetGrandSlamUserGamesStatus"};
inline constexpr web::Endpoint kGetGrandSlamUserResult{web::area::kGrandSlam, "GetGrandSlamUserResult"};
inline constexpr web::Endpoint kGetGrandSlamUserStatus{web::area::kGrandSlam, "GetGrandSlamUserStatus"};
inline constexpr web::Endpoint kSubscribe{web::area::kGrandSlam, "Subscribe"};

}  // namespace zedivi::progression
