#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ads/contracts/ad_records.h"
#include "engine/rx/observable.h"

// What the mediation adapter offers the game: one service per format, one stream per event of the network, and the
// network's start.

namespace zedivi::ads {

namespace rewarded {

struct IAdRewardedService {
  virtual ~IAdRewardedService() = default;
  virtual void Fetch() = 0;
  virtual bool IsReady() = 0;
  /// `hash` is the impression's identifier, handed to the network with the show.
  virtual void Show(const std::string& placement, const std::string& hash) = 0;
};

struct IAdRewardedFetchedStream : virtual IObservable<AdRewardedInfo> {};
struct IAdRewardedFetchErrorStream : virtual IObservable<AdRewardedError> {};
struct IAdRewardedShownStream : virtual IObservable<AdRewardedInfo> {};
struct IAdRewardedErrorStream : virtual IObservable<AdRewardedError> {};
struct IAdRewardedCompletedStream : virtual IObservable<AdRewardedInfo> {};
struct IAdRewardedHiddenStream : virtual IObservable<AdRewardedInfo> {};
struct IAdRewardedClickedStream : virtual IObservable<AdRewardedInfo> {};
/// A show request that showed nothing.
struct IAdRewardedSkippedStream : virtual IObservable<AdRewardedInfo> {
  virtual void Skipped(const std::string& adUnit) = 0;
};

}  // namespace rewarded

namespace interstitial {

struct IAdInterstitialService {
  virtual ~IAdInterstitialService() = default;
  virtual void Show(const std::string& placement, const std::string& hash) = 0;
  /// While enabled, the adapter keeps an interstitial loaded on its own.
  virtual void Enabled(bool enabled) = 0;
  virtual bool IsAdReadyToShow() = 0;
};

struct IAdInterstitialCachedStream : virtual IObservable<AdInterstitialInfo> {};
struct IAdInterstitialErrorStream : virtual IObservable<AdInterstitialError> {};
struct IAdInterstitialShownStream : virtual IObservable<AdInterstitialInfo> {};
/// A close, or a display failure with its error.
struct IAdInterstitialHiddenStream : virtual IObservable<AdInterstitialHidden> {};
struct IAdInterstitialClickedStream : virtual IObservable<AdInterstitialInfo> {};
struct IAdInterstitialSkippedStream : virtual IObservable<AdInterstitialInfo> {
  virtual void Skipped(const std::string& adUnit) = 0;
};

}  // namespace interstitial

namespace banner {

/// Red, green, blue and alpha.
using Color = std::array<float, 4>;

struct IAdBannerService {
  virtual ~IAdBannerService() = default;
  virtual Size GetSize() const = 0;
  virtual void SetSize(Size size) = 0;
  virtual void Show(Position position, std::optional<Color> backgroundColor) = 0;
  virtual void Hide() = 0;
  virtual void HideImmediate() = 0;
  virtual void SetAutoRefreshEnabled(bool enabled) = 0;
};

struct IAdBannerLoadedStream : virtual IObservable<AdBannerInfo> {};
struct IAdBannerErrorStream : virtual IObservable<AdBannerError> {};
struct IAdBannerClickedStream : virtual IObservable<AdBannerInfo> {};

}  // namespace banner

namespace initialization {

struct IAdInitializationService {
  virtual ~IAdInitializationService() = default;
  /// `forceLimitedDevice` asks for the mode meant for weak devices.
  virtual void InitializeAds(bool forceLimitedDevice) = 0;
  /// The network's own screens, of the creatives shown and of the mediation.
  virtual void ShowCreativeReport() = 0;
  virtual void ShowSdkReport() = 0;
  virtual void UpdateConsent() = 0;
  /// Whether a consent form applies to the player; unknown until the network has started.
  virtual std::optional<bool> CanUpdateConsent() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetAdId(const std::string& adId) = 0;
  virtual void SetKeywords(const std::vector<std::string>& keywords) = 0;
  virtual std::string GetUserId() = 0;
};

struct IUserIdStream : virtual IObservable<std::string> {};
/// Once the network has started.
struct IAdInitializedStream : virtual IObservable<Unit> {};

}  // namespace initialization

}  // namespace zedivi::ads
