/*
 * Names the web service calls of the ads feature as constants, so that callers share one spelling
 * of area and method.
 */
#pragma once

#include "web/client.h"
#include "web/endpoints.h"

// The calls of the web services that this feature makes, by area and name.

namespace zedivi::ads {

inline constexpr web::Endpoint kCanShowEarnChipsVideo{web::area::kLobby, "CanShowEarnChipsVideo"};
// Declining the boost belongs to the game area, while claiming it, below, belongs to the lobby.
inline constexpr web::Endpoint kDeclineEventScoreBonus{web::area::kGame, "DeclineEventScoreBonus"};
inline constexpr web::Endpoint kDeclineVideoAdFreeProduct{web::area::kAd, "DeclineVideoAdFreeProduct"};
inline constexpr web::Endpoint kGetEarnChipsVideoReward{web::area::kLobby, "GetEarnChipsVideoReward"};
inline constexpr web::Endpoint kGetEventScoreBoostReward{web::area::kLobby, "GetEventScoreBoostReward"};
inline constexpr web::Endpoint kGetVideoAdFreeProductAvailability{web::area::kAd, "GetVideoAdFreeProductAvailability"};
// Sits in the lobby area, unlike the other two calls for this product.
inline constexpr web::Endpoint kGetVideoAdFreeProductReward{web::area::kLobby, "GetVideoAdFreeProductReward"};

}  // namespace zedivi::ads
