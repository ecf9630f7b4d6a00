/*
 * Turns the ad network's callbacks into typed event streams. Subscribing to a network stream
 * creates an EventListener; each callback asks the stream's builder for a record, which crosses to
 * the main thread and reaches the observer, while an empty result ends there. Builders derive from
 * NoEvent and replace the callbacks they want. Share lets several subscribers use one listener,
 * which goes when the subscription's life ends. MyInitialize has to run before anybody subscribes.
 * Skipped streams have no network side and emit when Skipped is called.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "ads/contracts/network_services.h"
#include "ads/mediation/converter.h"
#include "ads/mediation/debug_extensions.h"
#include "ads/mediation/mediation_config.h"
#include "engine/core/hand_over.h"
#include "engine/di/inject.h"
#include "engine/rx/subject.h"

// The network's events of each format, one stream each. A stream listens to the network while anybody listens to it.

namespace zedivi::ads::mediation {

/// Hears the network for one subscription: each record that `build` makes of a callback, on the network's thread, is
/// handed to the main thread and given to the subscription there.
template <class Record, class Build>
struct EventListener final : sdk::IAdNetworkListener {
  // Registration comes in the body, when life and handOver are already built, because a callback
  // may use them as soon as the network knows this listener. The network is kept by reference and
  // must outlive the listener.
  EventListener(sdk::IAdNetwork& network, Observer<Record> observer, Build build)
      : network(network), observer(std::move(observer)), build(std::move(build)) {
    network.AddListener(*this);
  }
  // Unregisters first, so that no further callback queues work, then ends the life to which
  // handOver is bound. Queued closures hold a bare this, so that life has to end before the
  // members go.
  ~EventListener() override {
    network.RemoveListener(*this);
    life.End();
  }

  // The builder has already run inside the callback, so the closure carries a finished record
  // rather than the callback's ad or error, which are only references. An empty record queues
  // nothing.
  void Pass(std::optional<Record> record) {
    if (record) handOver.Send([this, record = std::move(*record)] { observer.OnNext(record); });
  }
  void OnLoaded(sdk::NetworkFormat format, const sdk::NetworkAd& ad) override { Pass(build.Loaded(format, ad)); }
  void OnLoadFailed(sdk::NetworkFormat format, const std::string& adUnit, const sdk::NetworkError& error) override {
    Pass(build.LoadFailed(format, adUnit, error));
  }
  void OnDisplayed(sdk::NetworkFormat format, const sdk::NetworkAd& ad) override { Pass(build.Displayed(format, ad)); }
  void OnDisplayFailed(sdk::NetworkFormat format, const sdk::NetworkAd& ad, const sdk::NetworkError& error) override {
    Pass(build.DisplayFailed(format, ad, error));
  }
  void OnHidden(sdk::NetworkFormat format, const sdk::NetworkAd& ad) override { Pass(build.Hidden(format, ad)); }
  void OnClicked(sdk::NetworkFormat format, const sdk::NetworkAd& ad) override { Pass(build.Clicked(format, ad)); }
  // This callback carries no format, so a builder cannot filter by one here.
  void OnRewarded(const sdk::NetworkAd& ad, const sdk::NetworkReward& reward) override {
    Pass(build.Rewarded(ad, reward));
  }

  sdk::IAdNetwork& network;
  Observer<Record> observer;
  Build build;
  // Declared before handOver, which is initialised from it; members are built in the order of
  // their declaration.
  Lifetime life;
  HandOver handOver{life};
};

/// Picks nothing; a builder overrides the callback that it turns into a record.
template <class Record>
struct NoEvent {
  // These are not virtual. EventListener calls through the concrete Build type, so a builder's
  // method replaces one of these by hiding its name. A misspelt method would still compile, but
  // the empty version here would answer and the stream would stay silent.
  std::optional<Record> Loaded(sdk::NetworkFormat, const sdk::NetworkAd&) const { return {}; }
  std::optional<Record> LoadFailed(sdk::NetworkFormat, const std::string&, const sdk::NetworkError&) const {
    return {};
  }
  std::optional<Record> Displayed(sdk::NetworkFormat, const sdk::NetworkAd&) const { return {}; }
  std::optional<Record> DisplayFailed(sdk::NetworkFormat, const sdk::NetworkAd&, const sdk::NetworkError&) const {
    return {};
  }
  std::optional<Record> Hidden(sdk::NetworkFormat, const sdk::NetworkAd&) const { return {}; }
  std::optional<Record> Clicked(sdk::NetworkFormat, const sdk::NetworkAd&) const { return {}; }
  std::optional<Record> Rewarded(const sdk::NetworkAd&, const sdk::NetworkReward&) const { return {}; }
};

template <class Interface, class Record, class Build>
class NetworkEventStream final : public Implements<Interface> {
 public:
  /// Another stream may take this one before it is injected.
  NetworkEventStream() : deferred_(rx::Defer([this] { return stream_; })) {}

  // Until this has run, stream_ has no network source, and deferred_ looks stream_ up only on
  // subscription. Taking the stream early is therefore fine, but subscribing has to wait for this
  // call.
  void MyInitialize() {
    // The factory below runs on subscription, not now. It captures the network by reference and
    // not this stream, so the network must outlive the listeners made from it.
    sdk::IAdNetwork& network = config_->Network();
    stream_ =
        ObservableDebugExtensions::Debug<NetworkEventStream>(rx::Create<Record>([&network](Observer<Record> observer) {
          auto listener = std::make_shared<EventListener<Record, Build>>(network, observer, Build());
          // The closure keeps the listener alive after the factory returns and its local pointer
          // goes. When the observer's life drops the subscription, the last owner is released and
          // the destructor unregisters from the network. Without this hold the listener would be
          // gone before it could hear anything.
          observer.Life().Hold(Subscription([listener]() mutable { listener.reset(); }));
        })).Share();
  }
  rx_detail::Source Untyped() const override { return deferred_.Untyped(); }

 private:
  Inject<AppLovinConfig> config_;
  Observable<Record> stream_;
  Observable<Record> deferred_;
};

/// Filled by whoever decides that a show will show nothing.
template <class Interface, class Info>
class SkippedStream final : public Implements<Interface> {
 public:
  // The record has just the ad unit, with its other two parts empty, as there is no network ad
  // behind a skipped show. It goes to the subject directly, without the hand-over that network
  // events take.
  void Skipped(const std::string& adUnit) override { subject_.OnNext(Info(adUnit, {}, {})); }
  rx_detail::Source Untyped() const override { return subject_.Untyped(); }

 private:
  Subject<Info> subject_;
};

namespace events {

using interstitial::AdInterstitialError;
using interstitial::AdInterstitialHidden;
using interstitial::AdInterstitialInfo;
using rewarded::AdRewardedError;
using rewarded::AdRewardedInfo;
constexpr auto kInterstitial = sdk::NetworkFormat::Interstitial;
constexpr auto kRewarded = sdk::NetworkFormat::Rewarded;

/// The converter's record of an ad, or of a load failure, in the format of `Info`.
template <class Info>
Info InfoOf(const sdk::NetworkAd& ad) {
  // The choice has to be made at compile time, since each converter function makes the record of
  // its own format and the discarded branches need not convert to Info. A type other than the two
  // named ones takes the banner branch, here and in LoadErrorOf.
  if constexpr (std::is_same_v<Info, AdInterstitialInfo>) {
    return AppLovinConverter::CreateInterstitialAdInfo(ad.adUnit, ad);
  } else if constexpr (std::is_same_v<Info, AdRewardedInfo>) {
    return AppLovinConverter::CreateRewardedAdInfo(ad.adUnit, ad);
  } else {
    return AppLovinConverter::CreateAdBannerInfo(ad.adUnit, ad);
  }
}
template <class Info>
AdError<Info> LoadErrorOf(const std::string& adUnit, const sdk::NetworkError& error) {
  // A load failure comes with an ad unit but no ad, so the ad unit is passed separately, where
  // InfoOf takes it from the ad.
  if constexpr (std::is_same_v<Info, AdInterstitialInfo>) {
    return AppLovinConverter::CreateInterstitialAdError(adUnit, error);
  } else if constexpr (std::is_same_v<Info, AdRewardedInfo>) {
    return AppLovinConverter::CreateRewardedAdError(adUnit, error);
  } else {
    return AppLovinConverter::CreateAdBannerError(adUnit, error);
  }
}

template <class Info, sdk::NetworkFormat Format>
struct OnLoaded : NoEvent<Info> {
  std::optional<Info> Loaded(sdk::NetworkFormat format, const sdk::NetworkAd& ad) const {
    // A listener hears more formats than its stream wants. A Rewarded load that reaches the
    // Interstitial instance returns empty here and nothing is sent; an Interstitial load goes on
    // to the converter.
    if (format != Format) return {};
    return InfoOf<Info>(ad);
  }
};
template <class Info, sdk::NetworkFormat Format>
struct OnLoadFailed : NoEvent<AdError<Info>> {
  std::optional<AdError<Info>> LoadFailed(sdk::NetworkFormat format, const std::string& adUnit,
                                          const sdk::NetworkError& error) const {
    if (format != Format) return {};
    return LoadErrorOf<Info>(adUnit, error);
  }
};
template <class Info, sdk::NetworkFormat Format>
struct OnDisplayed : NoEvent<Info> {
  std::optional<Info> Displayed(sdk::NetworkFormat format, const sdk::NetworkAd& ad) const {
    if (format != Format) return {};
    return InfoOf<Info>(ad);
  }
};
template <class Info, sdk::NetworkFormat Format>
struct OnClicked : NoEvent<Info> {
  std::optional<Info> Clicked(sdk::NetworkFormat format, const sdk::NetworkAd& ad) const {
    if (format != Format) return {};
    return InfoOf<Info>(ad);
  }
};
struct OnRewardedHidden : NoEvent<AdRewardedInfo> {
  std::optional<AdRewardedInfo> Hidden(sdk::NetworkFormat format, const sdk::NetworkAd& ad) const {
    if (format != kRewarded) return {};
    return AppLovinConverter::CreateRewardedAdInfo(ad.adUnit, ad);
  }
};
// Feeds the rewarded error stream with failures to display. Failures to load go to the fetch error
// stream through OnLoadFailed, so a subscriber interested in both needs both streams.
struct OnRewardedDisplayFailed : NoEvent<AdRewardedError> {
  std::optional<AdRewardedError> DisplayFailed(sdk::NetworkFormat format, const sdk::NetworkAd& ad,
                                               const sdk::NetworkError& error) const {
    if (format != kRewarded) return {};
    return AppLovinConverter::CreateRewardedAdError(ad, error);
  }
};
// No format check is needed, as the reward callback has no format. This is the one builder that
// passes the reward on to the converter.
struct OnRewardedCompleted : NoEvent<AdRewardedInfo> {
  std::optional<AdRewardedInfo> Rewarded(const sdk::NetworkAd& ad, const sdk::NetworkReward& reward) const {
    return AppLovinConverter::CreateRewardedAdInfo(ad.adUnit, ad, reward);
  }
};
/// Closes, and display failures with their error.
struct OnInterstitialHidden : NoEvent<AdInterstitialHidden> {
  std::optional<AdInterstitialHidden> Hidden(sdk::NetworkFormat format, const sdk::NetworkAd& ad) const {
    if (format != kInterstitial) return {};
    return AdInterstitialHidden(AppLovinConverter::CreateInterstitialAdInfo(ad.adUnit, ad), std::nullopt);
  }
  // A failed display also ends the show, so it shares the stream with a normal close. Subscribers
  // tell them apart by the second part: empty after Hidden, the converted error here.
  std::optional<AdInterstitialHidden> DisplayFailed(sdk::NetworkFormat format, const sdk::NetworkAd& ad,
                                                    const sdk::NetworkError& error) const {
    if (format != kInterstitial) return {};
    return AdInterstitialHidden(AppLovinConverter::CreateInterstitialAdInfo(ad.adUnit, ad),
                                AppLovinConverter::CreateInterstitialAdError(ad, error));
  }
};

}  // namespace events

using AppLovinInterstitialCachedStream =
    NetworkEventStream<interstitial::IAdInterstitialCachedStream, events::AdInterstitialInfo,
                       events::OnLoaded<events::AdInterstitialInfo, events::kInterstitial>>;
using AppLovinInterstitialClickedStream =
    NetworkEventStream<interstitial::IAdInterstitialClickedStream, events::AdInterstitialInfo,
                       events::OnClicked<events::AdInterstitialInfo, events::kInterstitial>>;
using AppLovinInterstitialErrorStream =
    NetworkEventStream<interstitial::IAdInterstitialErrorStream, events::AdInterstitialError,
                       events::OnLoadFailed<events::AdInterstitialInfo, events::kInterstitial>>;
using AppLovinInterstitialHiddenStream = NetworkEventStream<interstitial::IAdInterstitialHiddenStream,
                                                            events::AdInterstitialHidden, events::OnInterstitialHidden>;
using AppLovinInterstitialShownStream =
    NetworkEventStream<interstitial::IAdInterstitialShownStream, events::AdInterstitialInfo,
                       events::OnDisplayed<events::AdInterstitialInfo, events::kInterstitial>>;
using AppLovinInterstitialSkippedStream =
    SkippedStream<interstitial::IAdInterstitialSkippedStream, events::AdInterstitialInfo>;

using AppLovinRewardedClickedStream = NetworkEventStream<rewarded::IAdRewardedClickedStream, events::AdRewardedInfo,
                                                         events::OnClicked<events::AdRewardedInfo, events::kRewarded>>;
using AppLovinRewardedCompletedStream =
    NetworkEventStream<rewarded::IAdRewardedCompletedStream, events::AdRewardedInfo, events::OnRewardedCompleted>;
using AppLovinRewardedErrorStream =
    NetworkEventStream<rewarded::IAdRewardedErrorStream, events::AdRewardedError, events::OnRewardedDisplayFailed>;
using AppLovinRewardedFetchErrorStream =
    NetworkEventStream<rewarded::IAdRewardedFetchErrorStream, events::AdRewardedError,
                       events::OnLoadFailed<events::AdRewardedInfo, events::kRewarded>>;
using AppLovinRewardedFetchedStream = NetworkEventStream<rewarded::IAdRewardedFetchedStream, events::AdRewardedInfo,
                                                         events::OnLoaded<events::AdRewardedInfo, events::kRewarded>>;
using AppLovinRewardedHiddenStream =
    NetworkEventStream<rewarded::IAdRewardedHiddenStream, events::AdRewardedInfo, events::OnRewardedHidden>;
using AppLovinRewardedShownStream = NetworkEventStream<rewarded::IAdRewardedShownStream, events::AdRewardedInfo,
                                                       events::OnDisplayed<events::AdRewardedInfo, events::kRewarded>>;
using AppLovinRewardedSkippedStream = SkippedStream<rewarded::IAdRewardedSkippedStream, events::AdRewardedInfo>;

}  // namespace zedivi::ads::mediation
