#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/ad_impression.h"
#include "engine/rx/observable.h"

// What the ad network reports of its ads, as the game keeps it. The text forms are for the log only.

namespace zedivi::ads {

/// The network that served an impression. Empty when the network said nothing of it.
struct AdInfo {
  bool HasValue = false;
  std::string AdNetwork;
  std::string NetworkPlacement;
  std::string Placement;
  std::string CreativeIdentifier;

  AdInfo() = default;
  AdInfo(std::string adNetwork, std::string networkPlacement, std::string placement, std::string creativeIdentifier)
      : HasValue(true),
        AdNetwork(std::move(adNetwork)),
        NetworkPlacement(std::move(networkPlacement)),
        Placement(std::move(placement)),
        CreativeIdentifier(std::move(creativeIdentifier)) {}
  bool operator==(const AdInfo&) const = default;
  std::string ToString() const;
};

/// The mediation's tries for one load.
struct WaterfallInfo {
  bool HasValue = false;
  std::string Name;
  std::string TestName;
  int64_t LatencyMillis = 0;
  int64_t Length = 0;
  bool FoundAd = false;

  WaterfallInfo() = default;
  WaterfallInfo(std::string name, std::string testName, int64_t latencyMillis, int64_t length, bool foundAd)
      : HasValue(true),
        Name(std::move(name)),
        TestName(std::move(testName)),
        LatencyMillis(latencyMillis),
        Length(length),
        FoundAd(foundAd) {}
  bool operator==(const WaterfallInfo&) const = default;
  std::string ToString() const;
};

/// The format of an ad; the impressions' records, which the analytics read, hold it too.
using AdType = analytics::impression::AdType;

/// An event of one interstitial or rewarded ad: its unit, its waterfall and its network.
struct AdFormatInfo {
  std::string AdUnit;
  ads::WaterfallInfo WaterfallInfo;
  ads::AdInfo AdInfo;

  AdFormatInfo() = default;
  AdFormatInfo(std::string adUnit, ads::AdInfo adInfo, ads::WaterfallInfo waterfallInfo)
      : AdUnit(std::move(adUnit)), WaterfallInfo(std::move(waterfallInfo)), AdInfo(std::move(adInfo)) {}
  bool operator==(const AdFormatInfo&) const = default;
  std::string ToString() const;
};

namespace rewarded {
struct AdRewardedInfo : AdFormatInfo {
  using AdFormatInfo::AdFormatInfo;
};
}  // namespace rewarded

namespace interstitial {
struct AdInterstitialInfo : AdFormatInfo {
  using AdFormatInfo::AdFormatInfo;
};
}  // namespace interstitial

namespace banner {

enum class Size { BannerAuto = 0, BannerAdaptive = 1, Banner320X50 = 2, Banner300X250 = 3, Banner728X90 = 4 };
enum class Position { Bottom = 0, BottomLeft = 1, BottomRight = 2, Top = 3, TopLeft = 4, TopRight = 5 };

struct AdBannerInfo {
  std::string AdUnit;
  std::optional<int32_t> height;
  ads::WaterfallInfo WaterfallInfo;
  ads::AdInfo AdInfo;

  AdBannerInfo() = default;
  AdBannerInfo(std::string adUnit, ads::AdInfo adInfo, ads::WaterfallInfo waterfallInfo,
               std::optional<int32_t> height = {})
      : AdUnit(std::move(adUnit)), height(height), WaterfallInfo(std::move(waterfallInfo)), AdInfo(std::move(adInfo)) {}

  /// 0 without a height.
  int32_t HeightInDp() const { return height.value_or(0); }
  bool HasHeight() const { return height.has_value(); }
  /// The height scaled by the screen's dots per inch over 160, rounded up; the height itself when the screen does not
  /// say its density.
  int32_t HeightInPixel() const;
  static int32_t HeightInPixel(std::optional<int32_t> height, float dpi);

  std::string ToString() const;
};

}  // namespace banner

namespace impression {

/// A paid impression in the shape of a second network, which no network of this game reports.
struct AdMobRevenueInfo {
  std::string AdUnit;
  std::string AdFormat;
  std::string NetworkName;
  std::string CreativeIdentifier;
  int64_t Revenue = 0;
  std::string Precision;
  std::string CurrencyCode;

  std::string ToString() const;
};

/// A paid impression in the shape of a third network: its raw impression data.
struct MopubRevenueImpressionInfo {
  std::string AdUnit;
  std::string Payload;

  std::string ToString() const { return "AdUnit: " + AdUnit + ", Payload: " + Payload; }
};

struct IAdMobAdImpressionStream : virtual IObservable<AdMobRevenueInfo> {};
struct IMoPubAdImpressionStream : virtual IObservable<MopubRevenueImpressionInfo> {};

}  // namespace impression

/// A failure of a load or a show, around the info of its format.
template <class Info>
struct AdError {
  Info AdInfo;
  std::string Error;
  std::string ErrorInfo;
  int32_t Code = 0;
  std::string CodeString;

  std::string ToString() const;
};

namespace rewarded {
using AdRewardedError = AdError<AdRewardedInfo>;
}
namespace interstitial {
using AdInterstitialError = AdError<AdInterstitialInfo>;
/// A close, or a display failure with its error.
using AdInterstitialHidden = std::pair<AdInterstitialInfo, std::optional<AdInterstitialError>>;
}  // namespace interstitial
namespace banner {
using AdBannerError = AdError<AdBannerInfo>;
}

std::string FormatError(const std::string& info, const std::string& error, const std::string& errorInfo, int32_t code,
                        const std::string& codeString);

template <class Info>
std::string AdError<Info>::ToString() const {
  return FormatError(AdInfo.ToString(), Error, ErrorInfo, Code, CodeString);
}

}  // namespace zedivi::ads
