#pragma once

#include <string>

#include "engine/rx/observable.h"

namespace zedivi::analytics {

/// What one shown advertisement earned.
struct AppLovinRevenueInfo {
  std::string AdUnit;
  /// "banner", "interstitial", "rewarded" or "mrec".
  std::string AdFormat;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string Placement;
  std::string CreativeIdentifier;
  /// In US dollars.
  double Revenue = 0;
  std::string Precision;
};

struct IAppLovinAdImpressionStream : virtual IObservable<AppLovinRevenueInfo> {};

}  // namespace zedivi::analytics
