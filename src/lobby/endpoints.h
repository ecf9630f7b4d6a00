/*
 * Names the web methods that the lobby code calls, each paired with the service area that it is
 * sent to. The call sites pass these constants to the web client, which keeps the names in one
 * place.
 */
#pragma once

#include "web/client.h"
#include "web/endpoints.h"

// The calls of the web services that this feature makes, by area and name.

namespace zedivi::lobby {

// This call and ValidateGameRating are posted with a signed JSON body and awaited as tasks.
inline constexpr web::Endpoint kCanUserRateGame{web::area::kLobby, "CanUserRateGame"};
inline constexpr web::Endpoint kGetGameOptions{web::area::kGame, "GetGameOptions"};
inline constexpr web::Endpoint kGetGamePlayCount{web::area::kGame, "GetGamePlayCount"};
inline constexpr web::Endpoint kGetMissionContents{web::area::kLobby, "GetMissionContents"};
inline constexpr web::Endpoint kGetMobileNotifications{web::area::kDiary, "GetMobileNotifications"};
inline constexpr web::Endpoint kGetPendingGameResult{web::area::kGame, "GetPendingGameResult"};
inline constexpr web::Endpoint kGetUserChipsAmount{web::area::kLobby, "GetUserChipsAmount"};
// This call and ValidateTutorialDisplay go out with a form body and answer through a callback
// instead.
inline constexpr web::Endpoint kGetUserRoomInfo{web::area::kGame, "GetUserRoomInfo"};
inline constexpr web::Endpoint kInitLobby{web::area::kInit, "InitLobby"};
inline constexpr web::Endpoint kMarkMobileNotificationsAsRead{web::area::kDiary, "MarkMobileNotificationsAsRead"};
inline constexpr web::Endpoint kSetMissionCompleted{web::area::kLobby, "SetMissionCompleted"};
inline constexpr web::Endpoint kUpdateAdminMessage{web::area::kLobby, "UpdateAdminMessage"};
inline constexpr web::Endpoint kValidateGameRating{web::area::kLobby, "ValidateGameRating"};
// The tutorial check belongs to the game area, while the rating calls belong to the lobby area.
inline constexpr web::Endpoint kValidateTutorialDisplay{web::area::kGame, "ValidateTutorialDisplay"};

}  // namespace zedivi::lobby
