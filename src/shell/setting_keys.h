#pragma once

// The keys of the settings and preferences that only the start and the debug panel read or write.

namespace zedivi::shell {

inline constexpr char kAssetsAdressKey[] = "AssetsAdress";
inline constexpr char kAssetsBundleMaxLoadTimeKey[] = "AssetsBundleMaxLoadTime";
inline constexpr char kConnectionTimeOutKey[] = "ConnectionTimeOut";
/// Whether the burger menu has the debug panel's row: off for players.
inline constexpr char kDebugPanelKey[] = "DebugPanel";
inline constexpr char kLoadingWarningTimeoutKey[] = "LoadingWarningTimeout";
inline constexpr char kPingConnectionURLKey[] = "PingConnectionURL";
inline constexpr char kRatePlayCountKey[] = "RatePlayCount";

}  // namespace zedivi::shell
