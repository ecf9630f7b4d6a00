/*
 * Constant pairs of a service area and a call's name, from which a service of this feature takes
 * the address to post to with `Url()`. Each constant is named after its call with a `k` in front,
 * and the list is kept in alphabetical order. Being `inline constexpr`, they can be included by
 * many sources and remain one object each.
 */
#pragma once

#include "web/client.h"
#include "web/endpoints.h"

// The calls of the web services that this feature makes, by area and name.

namespace zedivi::users {

inline constexpr web::Endpoint kAddFriend{web::area::kLobby, "AddFriend"};
// The shop is read under `kShop`, but its frames are bought and put on under `kProfile`.
inline constexpr web::Endpoint kGetCustomizationShop{web::area::kShop, "GetCustomizationShop"};
inline constexpr web::Endpoint kGetFriends{web::area::kLobby, "GetFriends"};
inline constexpr web::Endpoint kGetHistoricalStats{web::area::kLobby, "GetHistoricalStats"};
inline constexpr web::Endpoint kGetIdsFromFbIds{web::area::kLobby, "GetIdsFromFbIds"};
inline constexpr web::Endpoint kGetTransactionHistory{web::area::kLobby, "GetTransactionHistory"};
inline constexpr web::Endpoint kGetUserAchievements{web::area::kLobby, "GetUserAchievements"};
// The one call here that goes to the mobile lobby's area.
inline constexpr web::Endpoint kGetUserProfile{web::area::kMobileLobby, "GetUserProfile"};
inline constexpr web::Endpoint kGetUsersInformation{web::area::kLobby, "GetUsersInformation"};
inline constexpr web::Endpoint kPurchaseFrame{web::area::kProfile, "PurchaseFrame"};
inline constexpr web::Endpoint kRemoveFriend{web::area::kLobby, "RemoveFriend"};
inline constexpr web::Endpoint kReplyFriendInvitation{web::area::kLobby, "ReplyFriendInvitation"};
inline constexpr web::Endpoint kReportAbuse{web::area::kProfile, "ReportAbuse"};
inline constexpr web::Endpoint kUpdateAvatar{web::area::kProfile, "UpdateAvatar"};
inline constexpr web::Endpoint kUpdateFrame{web::area::kProfile, "UpdateFrame"};
inline constexpr web::Endpoint kUpdatePictureType{web::area::kProfile, "UpdatePictureType"};
inline constexpr web::Endpoint kUpdateUserNickname{web::area::kProfile, "UpdateUserNickname"};

}  // namespace zedivi::users
