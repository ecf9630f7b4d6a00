/*
 * Gives each key one spelling that the lobby's code can share, and takes kNbGamesKey from the
 * foundation so that both use the same one.
 */
#pragma once

#include "foundation/config/setting_keys.h"

// The keys of the settings and preferences that only the lobby reads or writes.

namespace zedivi::lobby {

// The text is what a value is found by: changing it loses the stored value, while renaming the
// constant does not. Being inline, each constant is a single object across the program.
inline constexpr char kAdjustLobbyReadyEventAndroidKey[] = "Adjust_Lobby_Ready_Event_Android";
inline constexpr char kFacebookWebDomainKey[] = "FacebookWebDomain";
inline constexpr char kFBApiReqV2Key[] = "FBApiReqV2";
inline constexpr char kFBRAddFriendAskForObjectIdKey[] = "FBR_Add_Friend_Ask_For_Object_Id";
inline constexpr char kFBRInviteFriendToPlaySendObjectIdKey[] = "FBR_Invite_Friend_To_Play_Send_Object_Id";
inline constexpr char kFBRMysteryGiftSendObjectIdKey[] = "FBR_MysteryGift_Send_Object_Id";
inline constexpr char kHotSeatEnabledKey[] = "HotSeatEnabled";
inline constexpr char kLobbyRefreshTimeoutKey[] = "LobbyRefreshTimeout";
inline constexpr char kMaxBuddiesKey[] = "MaxBuddies";
using foundation::kNbGamesKey;
inline constexpr char kSponsorshipValueKey[] = "SponsorshipValue";
inline constexpr char kStartRoomKey[] = "StartRoom";
inline constexpr char kWebDomainKey[] = "WebDomain";

}  // namespace zedivi::lobby
