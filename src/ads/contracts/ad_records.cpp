/*
 * Builds the log texts of the ad records and converts a banner's height to pixels. The larger
 * records nest the texts of their parts, so an absent part shows as a marker inside the line
 * instead of a row of empty fields.
 */
#include "ads/contracts/ad_records.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "sdk/device.h"
#include "sdk/kits.h"

namespace zedivi::ads {
namespace {

constexpr const char* kNoValue = "HasValue: False";

// The formatter would write a bool in lower case; this keeps the capitals that kNoValue has too.
const char* Word(bool value) { return value ? "True" : "False"; }

}  // namespace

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
  return fmt::format("AdUnit: {}, WaterfallInfo: {}, AdInfo: {}", AdUnit, WaterfallInfo.ToString(), AdInfo.ToString());
}

std::string banner::AdBannerInfo::ToString() const {
  return fmt::format("AdUnit: {}, height: {}, WaterfallInfo: {}, AdInfo: {}", AdUnit,
                     height ? std::to_string(*height) : "", WaterfallInfo.ToString(), AdInfo.ToString());
}

int32_t banner::AdBannerInfo::HeightInPixel(std::optional<int32_t> height, float dpi) {
  if (!height || *height == 0) return 0;
  // A density of about zero counts as unknown. Otherwise a height of 50 gives 75 at 240 dots per
  // inch, and at 163 it gives 50.9, rounded up to 51.
  if (std::abs(dpi) < 1e-6f) return *height;
  return static_cast<int32_t>(std::ceil(dpi * static_cast<float>(*height) / 160.0f));
}

int32_t banner::AdBannerInfo::HeightInPixel() const {
  // The device is asked for its density only when there is a height; without one the 0 passed
  // instead is never used.
  return HeightInPixel(height, height ? sdk::Kit<sdk::IDeviceHardware>().Dpi() : 0.f);
}

std::string impression::AdMobRevenueInfo::ToString() const {
  return fmt::format(
      "AdUnit: {}, AdFormat: {}, NetworkName: {}, CreativeIdentifier: {}, Revenue: {}, Precision: {}, CurrencyCode: {}",
      AdUnit, AdFormat, NetworkName, CreativeIdentifier, Revenue, Precision, CurrencyCode);
}

// Takes finished strings, so that AdError can share this one body whatever the type of its info.
std::string FormatError(const std::string& info, const std::string& error, const std::string& errorInfo, int32_t code,
                        const std::string& codeString) {
  return fmt::format("AdInfo: {}, Error: {}, ErrorInfo: {}, Code: {}, CodeString: {}", info, error, errorInfo, code,
                     codeString);
}

}  // namespace zedivi::ads
