/*
 * Translates the network's ads and errors into the game's records for interstitials, rewarded ads
 * and banners. The public methods are thin: three templates build each format's record from the
 * same parts, so a change there reaches all formats. A load error is built around a record that
 * has only the unit and the error's waterfall, while a display error wraps the full record of its
 * ad. Nothing is stored between calls; banner heights alone ask the network for more.
 */
#include "ads/mediation/converter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zedivi::ads::mediation {
namespace {

// The unit comes from the ad itself, which is why the public methods leave their adUnit parameter
// unnamed or merely pass it on.
template <class Info>
Info InfoOf(const sdk::NetworkAd& ad) {
  return Info(ad.adUnit, AppLovinConverter::CreateAdInfo(ad), AppLovinConverter::CreateWaterfallInfo(ad.waterfall));
}

// Shared by load and display errors, which differ only in how much the record inside knows. The
// code is kept as a number beside its name.
template <class Info>
AdError<Info> ErrorAround(Info info, const sdk::NetworkError& error) {
  return {std::move(info), error.message, error.loadFailureDetails, error.code,
          AppLovinConverter::CodeName(error.code)};
}

// No ad exists after a failed load, so the ad's part stays empty and the waterfall is taken from
// the error.
template <class Info>
AdError<Info> LoadError(const std::string& adUnit, const sdk::NetworkError& error) {
  return ErrorAround(Info(adUnit, {}, AppLovinConverter::CreateWaterfallInfo(error.waterfall)), error);
}

}  // namespace

// Both signs matter: 204 is positive, the other listed codes are negative. An unlisted code such
// as 7 gives "7", so the name is never empty.
std::string AppLovinConverter::CodeName(int code) {
  switch (code) {
    case -1: return "Unspecified";
    case 204: return "NoFill";
    case -5001: return "AdLoadFailed";
    case -4205: return "AdDisplayFailed";
    case -1000: return "NetworkError";
    case -1001: return "NetworkTimeout";
    case -1009: return "NoNetwork";
    case -23: return "FullscreenAdAlreadyShowing";
    case -24: return "FullscreenAdNotReady";
    case -5601: return "NoActivity";
    case -5602: return "DontKeepActivitiesEnabled";
    default: return std::to_string(code);
  }
}

WaterfallInfo AppLovinConverter::CreateWaterfallInfo(const Waterfall& waterfall) {
  // A missing waterfall gives the default record rather than an error.
  if (!waterfall) return {};
  int64_t tried = 0;
  bool found = false;
  // Counts the networks that were really asked. Two failures, one load and one not attempted give
  // 3 tried and found true.
  for (const sdk::WaterfallLoadState state : waterfall->responses) {
    switch (state) {
      case sdk::WaterfallLoadState::NotAttempted: continue;
      // A loaded response also counts as tried, hence the fall through to the count.
      case sdk::WaterfallLoadState::Loaded: found = true; [[fallthrough]];
      case sdk::WaterfallLoadState::FailedToLoad: ++tried; continue;
    }
    // Each known state continues the loop from inside the switch, so only an undefined value
    // arrives here.
    throw std::out_of_range("loadState");
  }
  // The names "Default Waterfall" and "Control" are recorded as empty strings, so a name in the
  // record means something other than these two.
  return {waterfall->name == "Default Waterfall" ? "" : waterfall->name,
          waterfall->testName == "Control" ? "" : waterfall->testName, waterfall->latencyMillis, tried, found};
}

AdInfo AppLovinConverter::CreateAdInfo(const sdk::NetworkAd& ad) {
  return {ad.networkName, ad.networkPlacement, ad.placement, ad.creativeIdentifier};
}

interstitial::AdInterstitialInfo AppLovinConverter::CreateInterstitialAdInfo(const std::string&,
                                                                             const sdk::NetworkAd& ad) {
  return InfoOf<interstitial::AdInterstitialInfo>(ad);
}

interstitial::AdInterstitialError AppLovinConverter::CreateInterstitialAdError(const std::string& adUnit,
                                                                               const sdk::NetworkError& error) {
  return LoadError<interstitial::AdInterstitialInfo>(adUnit, error);
}

// The overload is chosen by the first argument: an ad gives its full details, a bare unit id gives
// a load error.
interstitial::AdInterstitialError AppLovinConverter::CreateInterstitialAdError(const sdk::NetworkAd& ad,
                                                                               const sdk::NetworkError& error) {
  return ErrorAround(CreateInterstitialAdInfo(ad.adUnit, ad), error);
}

rewarded::AdRewardedInfo AppLovinConverter::CreateRewardedAdInfo(const std::string&, const sdk::NetworkAd& ad) {
  return InfoOf<rewarded::AdRewardedInfo>(ad);
}

rewarded::AdRewardedInfo AppLovinConverter::CreateRewardedAdInfo(const std::string& adUnit, const sdk::NetworkAd& ad,
                                                                 const sdk::NetworkReward&) {
  // The reward is not read, so the record equals that of the same ad without one.
  return CreateRewardedAdInfo(adUnit, ad);
}

rewarded::AdRewardedError AppLovinConverter::CreateRewardedAdError(const std::string& adUnit,
                                                                   const sdk::NetworkError& error) {
  return LoadError<rewarded::AdRewardedInfo>(adUnit, error);
}

rewarded::AdRewardedError AppLovinConverter::CreateRewardedAdError(const sdk::NetworkAd& ad,
                                                                   const sdk::NetworkError& error) {
  return ErrorAround(CreateRewardedAdInfo(ad.adUnit, ad), error);
}

banner::AdBannerInfo AppLovinConverter::CreateAdBannerInfo(const std::string&, const sdk::NetworkAd& ad) {
  return InfoOf<banner::AdBannerInfo>(ad);
}

banner::AdBannerInfo AppLovinConverter::CreateAdBannerInfo(const std::string& adUnit, const sdk::NetworkAd& ad,
                                                           banner::Size size, float dpi, sdk::IAdNetwork& network) {
  // Scales against a base of 160 dpi and rounds down: at 420 dpi a height of 50 gives 131.25 and
  // becomes 131, and 90 gives 236.
  const auto scaled = [dpi](float height) { return static_cast<int32_t>(std::floor(dpi * height / 160)); };
  banner::AdBannerInfo info = CreateAdBannerInfo(adUnit, ad);
  switch (size) {
    case banner::Size::BannerAuto: info.height = GetBannerAutoHeight(dpi, network); return info;
    // The adaptive height is used as the network reports it, without dpi.
    case banner::Size::BannerAdaptive: info.height = GetBannerAdaptiveHeight(network); return info;
    case banner::Size::Banner320X50: info.height = scaled(50); return info;
    case banner::Size::Banner300X250: info.height = scaled(250); return info;
    case banner::Size::Banner728X90: info.height = scaled(90); return info;
  }
  // The switch has no default, so a compiler can warn about a size added later; a value outside
  // the enum ends here rather than leaving with no height set.
  throw std::out_of_range("size");
}

banner::AdBannerError AppLovinConverter::CreateAdBannerError(const std::string& adUnit,
                                                             const sdk::NetworkError& error) {
  return LoadError<banner::AdBannerInfo>(adUnit, error);
}

int32_t AppLovinConverter::GetBannerAutoHeight(float dpi, sdk::IAdNetwork& network) {
  // At 320 dpi a tablet gets 180 and any other device 100.
  return static_cast<int32_t>(dpi * (network.IsTablet() ? 90.0f : 50.0f) / 160.0f);
}

int32_t AppLovinConverter::GetBannerAdaptiveHeight(sdk::IAdNetwork& network) {
  return static_cast<int32_t>(std::floor(network.AdaptiveBannerHeight(-1.0f)));
}

}  // namespace zedivi::ads::mediation
