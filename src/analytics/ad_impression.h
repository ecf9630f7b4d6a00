#pragma once

#include <cstdint>
#include <string>

#include "engine/rx/observable.h"

namespace zedivi::analytics {

namespace impression {
/// The format of an ad, as the ad network numbers it.
enum class AdType : int32_t { Banner = 0, Interstitial = 1, Rewarded = 2, MRec = 3 };
}  // namespace impression

/// What one shown advertisement earned.
struct AppLovinRevenueInfo {
  static constexpr char Rewarded[] = "rewarded";
  static constexpr char Interstitial[] = "interstitial";
  static constexpr char Banner[] = "banner";
  static constexpr char MRec[] = "mrec";

  std::string AdUnit;
  impression::AdType AdType = impression::AdType::Banner;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string Placement;
  std::string CreativeIdentifier;
  /// In US dollars.
  double Revenue = 0;
  std::string Precision;

  /// "banner", "interstitial", "rewarded" or "mrec"; throws `std::out_of_range` for another type.
  std::string AdFormat() const;
  /// For the log.
  std::string ToString() const;
};

struct IAppLovinAdImpressionStream : virtual IObservable<AppLovinRevenueInfo> {};

}  // namespace zedivi::analytics
