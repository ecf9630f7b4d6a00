#pragma once

#include <optional>
#include <string>

#include "ads/contracts/ad_records.h"
#include "sdk/ad_network.h"

namespace zedivi::ads::mediation {

/// The network's reports of its ads, as the game's records. A load failure knows only its unit and the error's
/// waterfall; a display failure knows the ad that failed. The unit of an ad's record is the one that the ad reports,
/// and its waterfall is the ad's.
struct AppLovinConverter {
  using Waterfall = std::optional<sdk::NetworkWaterfall>;

  /// Throws `std::out_of_range` for a load state that the network does not define.
  static WaterfallInfo CreateWaterfallInfo(const Waterfall& waterfall);
  static AdInfo CreateAdInfo(const sdk::NetworkAd& ad);

  static interstitial::AdInterstitialInfo CreateInterstitialAdInfo(const std::string& adUnit, const sdk::NetworkAd& ad);
  static interstitial::AdInterstitialError CreateInterstitialAdError(const std::string& adUnit,
                                                                     const sdk::NetworkError& error);
  static interstitial::AdInterstitialError CreateInterstitialAdError(const sdk::NetworkAd& ad,
                                                                     const sdk::NetworkError& error);

  static rewarded::AdRewardedInfo CreateRewardedAdInfo(const std::string& adUnit, const sdk::NetworkAd& ad);
  /// The record of a watched ad: the reward is the game's own business, not the record's.
  static rewarded::AdRewardedInfo CreateRewardedAdInfo(const std::string& adUnit, const sdk::NetworkAd& ad,
                                                       const sdk::NetworkReward& reward);
  static rewarded::AdRewardedError CreateRewardedAdError(const std::string& adUnit, const sdk::NetworkError& error);
  static rewarded::AdRewardedError CreateRewardedAdError(const sdk::NetworkAd& ad, const sdk::NetworkError& error);

  /// Without a height.
  static banner::AdBannerInfo CreateAdBannerInfo(const std::string& adUnit, const sdk::NetworkAd& ad);
  /// With the height of the size at the screen's `dpi`; throws `std::out_of_range` for a size that does not exist.
  static banner::AdBannerInfo CreateAdBannerInfo(const std::string& adUnit, const sdk::NetworkAd& ad, banner::Size size,
                                                 float dpi, sdk::IAdNetwork& network);
  static banner::AdBannerError CreateAdBannerError(const std::string& adUnit, const sdk::NetworkError& error);

  /// 90 on a tablet, 50 elsewhere, scaled by `dpi` over 160 and cut toward zero.
  static int32_t GetBannerAutoHeight(float dpi, sdk::IAdNetwork& network);
  /// The network's adaptive height for the full width, rounded down.
  static int32_t GetBannerAdaptiveHeight(sdk::IAdNetwork& network);

  /// The network's name of an error code, or the code in decimal.
  static std::string CodeName(int code);
};

}  // namespace zedivi::ads::mediation
