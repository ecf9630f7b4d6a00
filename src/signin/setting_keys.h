#pragma once

// The keys of the settings and preferences that only the sign-in reads or writes.

namespace zedivi::signin {

inline constexpr char kGoogleServerClientIdKey[] = "GoogleServerClientId";
/// Followed by the player's id.
inline constexpr char kIOSPushPermissionValidatedPrefix[] = "iOSPushPermissionValidated_";
inline constexpr char kJustIntentionallyDisconnectedFromLobbyKey[] = "JustIntentionallyDisconnectedFromLobby";
inline constexpr char kProtectedPreferencesKeyKey[] = "ProtectedPreferencesKey";
inline constexpr char kProtectedPreferencesVectorKey[] = "ProtectedPreferencesVector";
inline constexpr char kUserLogInfoReceivedKey[] = "userLogInfoReceived";
inline constexpr char kWelcomePackKey[] = "WelcomePack";

}  // namespace zedivi::signin
