#pragma once

#include "web/client.h"
#include "web/endpoints.h"

// The calls of the events' screens, by area and name.

namespace zedivi::progression {

inline constexpr web::Endpoint kGetEventLeaderboard{web::area::kEvent, "GetEventLeaderboard"};
inline constexpr web::Endpoint kGetEventResult{web::area::kEvent, "GetEventResult"};
inline constexpr web::Endpoint kGetEventRewards{web::area::kEvent, "GetEventRewards"};
inline constexpr web::Endpoint kGetEventTopLeaderboard{web::area::kEvent, "GetEventTopLeaderboard"};
inline constexpr web::Endpoint kGetLeaderboard{web::area::kLobby, "GetLeaderboard"};

}  // namespace zedivi::progression
