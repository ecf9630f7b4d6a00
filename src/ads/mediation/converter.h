#pragma once

#include <optional>
#include <string>

#include "ads/contracts/ad_records.h"
#include "sdk/ad_network.h"

// The network's reports of its ads, as the game's records.

namespace zedivi::ads::mediation {

/// The network's name of an error code, or the code in decimal.
std::string CodeName(int code);
WaterfallInfo CreateWaterfallInfo(const std::optional<sdk::NetworkWaterfall>& waterfall);
AdInfo CreateAdInfo(const sdk::NetworkAd& ad);

template <class Info>
Info CreateFormatInfo(const sdk::NetworkAd& ad, const std::optional<sdk::NetworkWaterfall>& waterfall = {}) {
  return Info(ad.adUnit, CreateAdInfo(ad), CreateWaterfallInfo(waterfall));
}

/// A load failure: the unit, and the error's waterfall.
template <class Info>
AdError<Info> CreateLoadError(const std::string& adUnit, const sdk::NetworkError& error) {
  return {Info(adUnit, {}, CreateWaterfallInfo(error.waterfall)), error.message, error.loadFailureDetails, error.code,
          CodeName(error.code)};
}

/// A display failure: the ad that failed.
template <class Info>
AdError<Info> CreateDisplayError(const sdk::NetworkAd& ad, const sdk::NetworkError& error) {
  return {CreateFormatInfo<Info>(ad), error.message, error.loadFailureDetails, error.code, CodeName(error.code)};
}

}  // namespace zedivi::ads::mediation
