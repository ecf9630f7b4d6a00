#pragma once

// The settings of the ad network, in assets/config.json.

namespace zedivi::ads::mediation {

inline constexpr char kBannerAdUnitKey[] = "Ads_BannerAdUnit";
inline constexpr char kInterstitialAdUnitKey[] = "Ads_InterstitialAdUnit";
inline constexpr char kRewardedAdUnitKey[] = "Ads_RewardedAdUnit";
// The other platform's units, which this game never takes.
inline constexpr char kIosBannerAdUnitKey[] = "Ads_IosBannerAdUnit";
inline constexpr char kIosInterstitialAdUnitKey[] = "Ads_IosInterstitialAdUnit";
inline constexpr char kIosRewardedAdUnitKey[] = "Ads_IosRewardedAdUnit";
/// The network account's key.
inline constexpr char kSdkKeyKey[] = "Ads_SdkKey";
/// Whether a weak device may get the limited mode, with no banner.
inline constexpr char kUseDeviceLimitationsKey[] = "Ads_UseDeviceLimitations";
inline constexpr char kAgeRestrictedKey[] = "Ads_AgeRestricted";
inline constexpr char kDoNotSellKey[] = "Ads_DoNotSell";
/// 0 for none, 1 for the network's verbose log.
inline constexpr char kLogLevelKey[] = "Ads_LogLevel";

}  // namespace zedivi::ads::mediation
