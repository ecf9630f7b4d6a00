#pragma once

// The keys of the settings and preferences that more than one part of the game reads or writes. Those of one
// part live beside it; the player's own are in `PersistentData`.

namespace zedivi::inline foundation {

inline constexpr char kAppleIncentiveChipsAmountKey[] = "Apple_IncentiveChipsAmount";
inline constexpr char kBaseFacebookProductNameKey[] = "BaseFacebookProductName";
inline constexpr char kBaseWebServiceURLKey[] = "BaseWebServiceURL";
inline constexpr char kBundleIDKey[] = "BundleID";
inline constexpr char kConnectionAvailableKey[] = "ConnectionAvailable";
inline constexpr char kCustomerTokenKey[] = "CustomerToken";
inline constexpr char kFacebookApplicationIDKey[] = "FacebookApplicationID";
/// Whether the player is signed in through the social network.
inline constexpr char kFacebookUserKey[] = "FacebookUser";
inline constexpr char kFBIncentiveChipsAmountKey[] = "FB_IncentiveChipsAmount";
inline constexpr char kFBPicUrlKey[] = "FBPicUrl";
inline constexpr char kForceOfflineModeKey[] = "ForceOfflineMode";
inline constexpr char kGameRoomConfigIdKey[] = "GameRoomConfigId";
inline constexpr char kGameRoomIdKey[] = "GameRoomId";
inline constexpr char kGameRoomJoinTypeKey[] = "GameRoomJoinType";
inline constexpr char kGameRoomReservationSecretKey[] = "GameRoomReservationSecret";
inline constexpr char kGameRoomSecretKey[] = "GameRoomSecret";
inline constexpr char kGoogleIncentiveChipsAmountKey[] = "Google_IncentiveChipsAmount";
inline constexpr char kInGameRoomIndexKey[] = "InGameRoomIndex";
inline constexpr char kITunesAppIDKey[] = "iTunesAppID";
inline constexpr char kMaintenanceKey[] = "Maintenance";
inline constexpr char kMandatoryTagsKey[] = "MandatoryTags";
inline constexpr char kOfflineCoinchePointsKey[] = "OfflineCoinchePoints";
inline constexpr char kOfflineGameRoomTypeKey[] = "OfflineGameRoomType";
inline constexpr char kOfflineZediviPointsKey[] = "OfflineZediviPoints";
inline constexpr char kOnlineModeKey[] = "OnlineMode";
inline constexpr char kPushAskForNotificationPopupSkipCountKey[] = "PushAskForNotificationPopupSkipCount";
inline constexpr char kServerHostKey[] = "ServerHost";
inline constexpr char kServerPortKey[] = "ServerPort";
inline constexpr char kUniquePlayerIdKey[] = "uniquePlayerId";
inline constexpr char kUserAccountLinkTypesKey[] = "UserAccountLinkTypes";

// The Grand Slam's: the lobby writes the ticket's games for the table's start popup, and reads the help page's id.
inline constexpr char kGrandSlamMaxGameNumberKey[] = "GrandSlamMaxGameNumber";
inline constexpr char kGrandSlamGameNumberKey[] = "GrandSlamGameNumber";
inline constexpr char kGrandSlamFAQIdKey[] = "grandSlamFAQId";
/// The player's games, which some rooms ask for.
inline constexpr char kNbGamesKey[] = "NbGames";

}  // namespace zedivi::inline foundation
