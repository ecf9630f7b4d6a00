/*
 * Turns an ad's type into its format text and one ad's revenue record into a log line.
 */
#include "analytics/ad_impression.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zedivi::analytics {

std::string AppLovinRevenueInfo::AdFormat() const {
  switch (AdType) {
    case impression::AdType::Banner: return Banner;
    case impression::AdType::Interstitial: return Interstitial;
    case impression::AdType::Rewarded: return Rewarded;
    case impression::AdType::MRec: return MRec;
  }
  // A number outside the four enumerators, such as 7 cast to the enum, leaves the switch and ends
  // here.
  throw std::out_of_range(fmt::format("AdType {}", static_cast<int>(AdType)));
}

// Throws where `AdFormat` does, so an unknown type yields no line.
std::string AppLovinRevenueInfo::ToString() const {
  return fmt::format(
      "AdUnit: {}, AdFormat: {},NetworkName: {}, NetworkPlacement: {}, Placement: {}, CreativeIdentifier: {}, "
      "Revenue: {}, Precision: {}",
      AdUnit, AdFormat(), NetworkName, NetworkPlacement, Placement, CreativeIdentifier, Revenue, Precision);
}

}  // namespace zedivi::analytics
