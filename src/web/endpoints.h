#pragma once

#include <string>
#include <string_view>

#include "engine/io/http.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"
#include "web/records/user_token.h"

// What every web call shares, whether a scene makes it or not.

namespace zedivi::web {

inline constexpr std::string_view BaseWebServiceUrlKey = kBaseWebServiceURLKey;
inline constexpr std::string_view UserTokenKey = PersistentData::UserToken;
inline constexpr int kPlatform = 2;
/// The transaction type of the shop's calls.
inline constexpr int TransactionType = 3;
/// The missions that the lobby asks for: the invitations to a table.
inline constexpr int MISSION_ID = 8;

/// The settings that hold each area's path.
namespace area {
inline constexpr std::string_view kAd = "AdWebserviceURL";
inline constexpr std::string_view kClubs = "ClubsWebserviceURL";
inline constexpr std::string_view kDiary = "DiaryWebserviceURL";
inline constexpr std::string_view kEvent = "EventWebserviceURL";
inline constexpr std::string_view kGame = "GameWebserviceURL";
inline constexpr std::string_view kGrandSlam = "GrandSlamWebserviceURL";
inline constexpr std::string_view kInit = "InitWebServiceURL";
inline constexpr std::string_view kLeagues = "LeaguesWebserviceURL";
inline constexpr std::string_view kLobby = "LobbyWebserviceURL";
inline constexpr std::string_view kLogin = "LoginWebserviceURL";
inline constexpr std::string_view kMobileLobby = "MobileLobbyWebserviceURL";
inline constexpr std::string_view kProfile = "ProfileWebServiceURL";
inline constexpr std::string_view kPush = "PushWebServiceURL";
inline constexpr std::string_view kSecurity = "SecurityWebserviceURL";
inline constexpr std::string_view kShop = "ShopWebserviceURL";
}  // namespace area

/// The base address, the area's path and the call's name, with nothing between them.
std::string UrlOf(std::string_view area, std::string_view name);
/// The same, read from that configuration.
std::string UrlOf(const AbstractConfigAsset& config, std::string_view area, std::string_view name);
/// The one header of every web call, made once for the process and never changed.
const HttpHeaders& JsonHeader();

/// The signed-in player's token.
std::string UserToken();
/// That token and the platform, to start a request record with: `BuilderServiceFrameId{Signed(), frameId}`.
BuilderServiceUserToken Signed();
/// The same two as a body of unquoted keys.
std::string TokenBody();

}  // namespace zedivi::web
