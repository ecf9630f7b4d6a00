/*
 * Names the web calls of the clubs as compile-time pairs of area and name, so that callers use a
 * constant and a misspelt one fails to compile. All entries share one area, the shops' included,
 * so the quoted name alone tells two calls apart. Being inline, the constants can be included in
 * many source files without clashing definitions.
 */
#pragma once

#include "web/client.h"
#include "web/endpoints.h"

// The calls of the web services that this feature makes, by area and name.

namespace zedivi::clubs {

// Here and below, the constant is the call's name after a k. The quoted text is what identifies
// the call, so changing it changes which call is made.
inline constexpr web::Endpoint kAcknowledgeNewStatus{web::area::kClubs, "AcknowledgeNewStatus"};
inline constexpr web::Endpoint kCreateClub{web::area::kClubs, "CreateClub"};
inline constexpr web::Endpoint kDeleteClub{web::area::kClubs, "DeleteClub"};
inline constexpr web::Endpoint kDeleteStickyNews{web::area::kClubs, "DeleteStickyNews"};
inline constexpr web::Endpoint kGetBestClubInfo{web::area::kClubs, "GetBestClubInfo"};
inline constexpr web::Endpoint kGetClubConfig{web::area::kClubs, "GetClubConfig"};
inline constexpr web::Endpoint kGetClubInfo{web::area::kClubs, "GetClubInfo"};
inline constexpr web::Endpoint kGetClubOverview{web::area::kClubs, "GetClubOverview"};
inline constexpr web::Endpoint kGetClubsCoatOfArms{web::area::kClubs, "GetClubsCoatOfArms"};
inline constexpr web::Endpoint kGetCoatOfArmsAssets{web::area::kClubs, "GetCoatOfArmsAssets"};
inline constexpr web::Endpoint kGetDefaultSearch{web::area::kClubs, "GetDefaultSearch"};
inline constexpr web::Endpoint kGetMyClubMembers{web::area::kClubs, "GetMyClubMembers"};
// Apart from kGetClubOverview, which differs only by the "My". The two are separate calls, not one
// call with an optional club.
inline constexpr web::Endpoint kGetMyClubOverview{web::area::kClubs, "GetMyClubOverview"};
inline constexpr web::Endpoint kGetRandomCoatOfArms{web::area::kClubs, "GetRandomCoatOfArms"};
inline constexpr web::Endpoint kGetTopClubs{web::area::kClubs, "GetTopClubs"};
inline constexpr web::Endpoint kGetUserClubJoinHistory{web::area::kClubs, "GetUserClubJoinHistory"};
inline constexpr web::Endpoint kGetUsersClub{web::area::kClubs, "GetUsersClub"};
inline constexpr web::Endpoint kKickUserFromClub{web::area::kClubs, "KickUserFromClub"};
inline constexpr web::Endpoint kQuitClub{web::area::kClubs, "QuitClub"};
inline constexpr web::Endpoint kSaveCoatOfArms{web::area::kClubs, "SaveCoatOfArms"};
// The three kinds of search are calls of their own, beside kGetDefaultSearch, rather than one call
// that takes a kind.
inline constexpr web::Endpoint kSearchClubByCreationDate{web::area::kClubs, "SearchClubByCreationDate"};
inline constexpr web::Endpoint kSearchClubByFriend{web::area::kClubs, "SearchClubByFriend"};
inline constexpr web::Endpoint kSearchClubByName{web::area::kClubs, "SearchClubByName"};
// Join and recruit requests come in pairs: each has a Send call here and a Validate call below.
inline constexpr web::Endpoint kSendJoinClubRequest{web::area::kClubs, "SendJoinClubRequest"};
inline constexpr web::Endpoint kSendRecruitUserRequest{web::area::kClubs, "SendRecruitUserRequest"};
inline constexpr web::Endpoint kSetClubPrivate{web::area::kClubs, "SetClubPrivate"};
inline constexpr web::Endpoint kUpdateClub{web::area::kClubs, "UpdateClub"};
inline constexpr web::Endpoint kUpdateStickyNews{web::area::kClubs, "UpdateStickyNews"};
inline constexpr web::Endpoint kUpdateUserRole{web::area::kClubs, "UpdateUserRole"};
// Unlike the two request calls that follow, this one and kValidateTopPresentation have no Send
// counterpart.
inline constexpr web::Endpoint kValidateClubPresentation{web::area::kClubs, "ValidateClubPresentation"};
inline constexpr web::Endpoint kValidateJoinClubRequest{web::area::kClubs, "ValidateJoinClubRequest"};
inline constexpr web::Endpoint kValidateRecruitUserRequest{web::area::kClubs, "ValidateRecruitUserRequest"};
inline constexpr web::Endpoint kValidateTopPresentation{web::area::kClubs, "ValidateTopPresentation"};

// The club shops.
inline constexpr web::Endpoint kGetBoosterList{web::area::kClubs, "GetBoosterList"};
// Each shop has two calls, one for its list and one to buy from it.
inline constexpr web::Endpoint kBuyBooster{web::area::kClubs, "BuyBooster"};
inline constexpr web::Endpoint kGetLicencePackList{web::area::kClubs, "GetLicencePackList"};
inline constexpr web::Endpoint kBuyLicencePack{web::area::kClubs, "BuyLicencePack"};

}  // namespace zedivi::clubs
