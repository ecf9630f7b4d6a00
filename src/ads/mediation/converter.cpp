#include "ads/mediation/converter.h"

#include <algorithm>

namespace zedivi::ads::mediation {

std::string CodeName(int code) {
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

WaterfallInfo CreateWaterfallInfo(const std::optional<sdk::NetworkWaterfall>& waterfall) {
  if (!waterfall) return {};
  const auto tried = std::ranges::count_if(waterfall->responses, [](sdk::WaterfallLoadState state) {
    return state != sdk::WaterfallLoadState::NotAttempted;
  });
  const bool found =
      std::ranges::find(waterfall->responses, sdk::WaterfallLoadState::Loaded) != waterfall->responses.end();
  return {waterfall->name == "Default Waterfall" ? "" : waterfall->name,
          waterfall->testName == "Control" ? "" : waterfall->testName, waterfall->latencyMillis, tried, found};
}

AdInfo CreateAdInfo(const sdk::NetworkAd& ad) {
  return {ad.networkName, ad.networkPlacement, ad.placement, ad.creativeIdentifier};
}

}  // namespace zedivi::ads::mediation
