#pragma once

// The keys of the settings and preferences that only the start reads or writes.

namespace zedivi::shell {

inline constexpr char kAssetsAdressKey[] = "AssetsAdress";
inline constexpr char kAssetsBundleMaxLoadTimeKey[] = "AssetsBundleMaxLoadTime";
inline constexpr char kConnectionTimeOutKey[] = "ConnectionTimeOut";
inline constexpr char kLoadingWarningTimeoutKey[] = "LoadingWarningTimeout";
inline constexpr char kPingConnectionURLKey[] = "PingConnectionURL";
inline constexpr char kRatePlayCountKey[] = "RatePlayCount";

}  // namespace zedivi::shell
