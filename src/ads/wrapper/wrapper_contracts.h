#pragma once

#include <optional>
#include <string>

#include "ads/banner_visibility_stream.h"
#include "ads/contracts/ad_records.h"
#include "engine/di/inject.h"
#include "engine/rx/subject.h"

// What the game hands the ad wrapper (its wishes and the loading permissions) and what the wrapper hands back (that
// ads have started, whether one is ready, and how each show ended). `T` is the tag that a rewarded wish carries.

namespace zedivi::ads::wrapper {

/// The lobby asks for ads to be started.
struct WantToInitializeAdInfo {};
struct IWantToInitializeAdsStream : virtual IObservable<WantToInitializeAdInfo> {};

/// The network has started.
struct AdInitializedInfo {};
/// The wrapper's own word that ads have started; nothing tells it in this game.
struct IAdInitializedStream : virtual IObservable<Unit> {};

// What the wrapper may tell of a show that found the network in another state than expected; nobody tells them in
// this game.
struct InterstitialWasReadyBeforeFetchSignal {};
struct RewardedVideoWasReadyBeforeFetchSignal {};
struct PluginWasNotReadyToShowInterstitialSignal {};
struct PluginWasNotReadyToShowRewardedSignal {};

/// Whether an ad covers the game now; nothing answers it in this game.
struct IRunningAdController {
  virtual ~IRunningAdController() = default;
  virtual const Property<bool>& IsPlayingAd() const = 0;
};

struct BannerFetchingIsAllowed {
  bool Value = false;
  bool operator==(const BannerFetchingIsAllowed&) const = default;
};
struct InterstitialFetchingIsAllowed {
  bool Value = false;
  bool operator==(const InterstitialFetchingIsAllowed&) const = default;
};
struct RewardedFetchingIsAllowed {
  bool Value = false;
  bool operator==(const RewardedFetchingIsAllowed&) const = default;
};

enum class AdType { Interstitial = 0, Banner = 1, RewardedVideo = 2, NativeAds = 3 };

struct IAdHelper {
  virtual ~IAdHelper() = default;
  /// "interstitial", "banner", "rewardedvideo", "nativeads", or nothing for another value.
  virtual std::string GetParameterString(AdType adType) const = 0;
};

class AdHelper final : public Implements<IAdHelper> {
 public:
  std::string GetParameterString(AdType adType) const override;
};

/// One wish to show an interstitial.
struct IWantToShowInterstitialStream : virtual IObservable<Unit> {};
/// One wish to show a rewarded video, with the tag of the feature that wants it.
template <class T>
struct IWantToShowRewardedStream : virtual IObservable<T> {};

struct IAdIsRewardedVideoReadyController {
  virtual ~IAdIsRewardedVideoReadyController() = default;
  virtual const Property<bool>& IsRewardedVideoReady() const = 0;
};
struct IAdIsRewardedVideoReadyStream : virtual IObservable<bool> {};
struct IAdIsInterstitialReadyController {
  virtual ~IAdIsInterstitialReadyController() = default;
  virtual const Property<bool>& IsInterstitialReady() const = 0;
};
struct IAdIsInterstitialReadyStream : virtual IObservable<bool> {};

enum class AdRewardedResultType { Completed = 0, Error = 1, Skipped = 2 };

/// How one rewarded wish ended.
template <class T>
struct AdRewardedResult {
  T SourceInfo{};
  /// The ad's event, for a completion and for the network's failures.
  std::optional<rewarded::AdRewardedInfo> AdRewardedInfo;
  /// The network's error code, or which time-out ended the wish.
  std::optional<std::string> ErrorMessage;
  AdRewardedResultType ResultType = AdRewardedResultType::Completed;
};

template <class T>
struct IAdRewardedResultStream : virtual IObservable<AdRewardedResult<T>> {};

enum class AdInterstitialResultType { Completed = 0, Error = 1 };
struct IAdInterstitialResultStream : virtual IObservable<AdInterstitialResultType> {};

/// Relays the wishes to play a rewarded video, by their origin, to whoever listens now.
template <class T>
struct IRewardedVideoPlayer : virtual IObservable<T> {
  virtual void Play(const T& origin) = 0;
};

template <class T>
class RewardedVideoPlayer final : public Implements<IRewardedVideoPlayer<T>> {
 public:
  void Play(const T& origin) override { play_.OnNext(origin); }
  rx_detail::Source Untyped() const override { return play_.Untyped(); }

 private:
  Subject<T> play_;
};

inline constexpr char kTimeoutAfterGotFocus[] = "TimeoutAfterGotFocus";
inline constexpr char kTimeoutBeforeLostFocus[] = "TimeoutBeforeLostFocus";

}  // namespace zedivi::ads::wrapper
