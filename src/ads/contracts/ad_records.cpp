#include "ads/contracts/ad_records.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zedivi::ads {
namespace {

constexpr const char* kNoValue = "HasValue: False";

const char* Word(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string AdFormatOf(AdType type) {
  switch (type) {
    case AdType::Banner: return "banner";
    case AdType::Interstitial: return "interstitial";
    case AdType::Rewarded: return "rewarded";
    case AdType::MRec: return "mrec";
  }
  throw std::out_of_range(fmt::format("AdType {}", static_cast<int>(type)));
}

std::string AdInfo::ToString() const {
  if (!HasValue) return kNoValue;
  return "AdNetwork: " + AdNetwork + ", NetworkPlacement: " + NetworkPlacement + ", Placement: " + Placement +
         ", CreativeIdentifier: " + CreativeIdentifier;
}

std::string WaterfallInfo::ToString() const {
  if (!HasValue) return kNoValue;
  return fmt::format("Name: {}, TestName: {}, FoundAd: {}, LatencyMillis: {}, Length: {}", Name, TestName,
                     Word(FoundAd), LatencyMillis, Length);
}

std::string AdFormatInfo::ToString() const {
  return fmt::format("AdUnit: {}, WaterfallInfo: {}, AdInfo: {}", AdUnit, Waterfall.ToString(), Ad.ToString());
}

std::string banner::AdBannerInfo::ToString() const {
  return fmt::format("AdUnit: {}, height: {}, WaterfallInfo: {}, AdInfo: {}", AdUnit,
                     height ? std::to_string(*height) : "", Waterfall.ToString(), Ad.ToString());
}

std::string FormatError(const std::string& info, const std::string& error, const std::string& errorInfo, int32_t code,
                        const std::string& codeString) {
  return fmt::format("AdInfo: {}, Error: {}, ErrorInfo: {}, Code: {}, CodeString: {}", info, error, errorInfo, code,
                     codeString);
}

}  // namespace zedivi::ads
