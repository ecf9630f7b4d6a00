#pragma once

#include "web/client.h"
#include "web/endpoints.h"

// The calls of the web services that this feature makes, by area and name.

namespace zedivi::progression {

inline constexpr web::Endpoint kGetCurrentSeasonStats{web::area::kLeagues, "GetCurrentSeasonStats"};
inline constexpr web::Endpoint kGetUsersLeagueId{web::area::kLeagues, "GetUsersLeagueId"};

}  // namespace zedivi::progression
