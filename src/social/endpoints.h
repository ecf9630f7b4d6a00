/*
 * Names the lobby calls for gifts, messages, passes and refunds as compile-time constants, so
 * callers share one spelling of each area and call name. Being inline, they can be included in
 * many source files without duplicate definitions.
 */
#pragma once

#include "web/client.h"
#include "web/endpoints.h"

// The calls of the web services that this feature makes, by area and name.

namespace zedivi::social {

// The constant's name is the call's name with a k in front; the string is what identifies the call
// within its area.
inline constexpr web::Endpoint kAcceptDailyGift{web::area::kLobby, "AcceptDailyGift"};
inline constexpr web::Endpoint kAcceptFreeWheelOfFortuneGift{web::area::kLobby, "AcceptFreeWheelOfFortuneGift"};
inline constexpr web::Endpoint kAcceptMysteryGift{web::area::kLobby, "AcceptMysteryGift"};
inline constexpr web::Endpoint kAcceptReminderGift{web::area::kLobby, "AcceptReminderGift"};
inline constexpr web::Endpoint kClaimMultiPass{web::area::kLobby, "ClaimMultiPass"};
// The calls whose names end in Result belong to the kMobileLobby area, the rest to kLobby.
inline constexpr web::Endpoint kGetDuderivoResult{web::area::kMobileLobby, "GetDuderivoResult"};
inline constexpr web::Endpoint kGetEndGameGiftResult{web::area::kMobileLobby, "GetEndGameGiftResult"};
inline constexpr web::Endpoint kGetEventGiftResult{web::area::kMobileLobby, "GetEventGiftResult"};
inline constexpr web::Endpoint kGetGiftUsers{web::area::kLobby, "GetGiftUsers"};
inline constexpr web::Endpoint kGetLeagueGiftResult{web::area::kMobileLobby, "GetLeagueGiftResult"};
inline constexpr web::Endpoint kGetMessages{web::area::kLobby, "GetMessages"};
inline constexpr web::Endpoint kGetShareRewardGiftResult{web::area::kMobileLobby, "GetShareRewardGiftResult"};
inline constexpr web::Endpoint kSendGifts{web::area::kLobby, "SendGifts"};
inline constexpr web::Endpoint kValidateRefund{web::area::kLobby, "ValidateRefund"};
inline constexpr web::Endpoint kValidateShareRewardGift{web::area::kLobby, "ValidateShareRewardGift"};

}  // namespace zedivi::social
