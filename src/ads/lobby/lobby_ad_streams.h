#pragma once

#include "ads/contracts/network_services.h"
#include "ads/lobby/lobby_contracts.h"
#include "ads/lobby/stop_ads.h"
#include "ads/wrapper/wrapper_contracts.h"
#include "engine/di/container.h"
#include "foundation/streams/streams.h"

// The lobby's answer to the wrapper: its wishes merged into two show requests, the banner's visibility, the loading
// permissions, and whether an interstitial is on screen.

namespace zedivi::ads {

/// Each is one wish of its placement or feature.
struct IWantToShowRewardedMovieTicketStream : virtual IObservable<Unit> {};
struct IWantToShowBoostVideoAdStream : virtual IObservable<Unit> {};
struct IWantToShowVideoAdFreeProductStream : virtual IObservable<Unit> {};
struct IWantToShowInterstitialOnBackFromGameStream : virtual IObservable<Unit> {};
struct IWantToShowInterstitialMessageCenterStream : virtual IObservable<Unit> {};
struct IWantToShowInterstitialPrerollStream : virtual IObservable<Unit> {};

template <class T>
struct IWantToPrepareForShowRewardedStream : virtual IObservable<T> {};

/// The rewarded wishes of the three features, tagged; none is dropped, stop-ads or not.
class WantToPrepareForShowRewardedStream final
    : public AbstractHotStream<RewardedAdSourceType, IWantToPrepareForShowRewardedStream<RewardedAdSourceType>> {
  Observable<RewardedAdSourceType> Describe() override;

  Inject<IWantToShowRewardedMovieTicketStream> wantToShowRewardedMovieTicketStream_;
  Inject<IWantToShowBoostVideoAdStream> wantToShowBoostVideoAdStream_;
  Inject<IWantToShowVideoAdFreeProductStream> wantToShowVideoAdFreeProductStream_;
};

class WantToShowRewardedStream final
    : public AbstractHotStream<RewardedAdSourceType, wrapper::IWantToShowRewardedStream<RewardedAdSourceType>> {
  Observable<RewardedAdSourceType> Describe() override { return *wantToPrepareForShowRewardedStream_; }

  Inject<IWantToPrepareForShowRewardedStream<RewardedAdSourceType>> wantToPrepareForShowRewardedStream_;
};

/// The interstitial wishes of the three placements; under stop-ads they are dropped.
class WantToShowInterstitialStream final : public AbstractHotStream<Unit, wrapper::IWantToShowInterstitialStream> {
  Observable<Unit> Describe() override;

  Inject<IWantToShowInterstitialOnBackFromGameStream> wantToShowInterstitialOnBackFromGameStream_;
  Inject<IWantToShowInterstitialMessageCenterStream> wantToShowInterstitialMessageCenterStream_;
  Inject<IWantToShowInterstitialPrerollStream> wantToShowInterstitialPrerollStream_;
  Inject<IStopAdsController> stopAdsController_;
};

/// The banner slot's flag, while stop-ads is off. Starts with false.
class BannerVisibilityStream final : public AbstractReplayLastStream<bool, IBannerVisibilityStream> {
  Observable<bool> Describe() override;

  Inject<IAdBannerSlotStream> adBannerGameModeScript_;
  Inject<IStopAdsController> stopAdsController_;
};

/// True while an interstitial is on screen. It ends a frame after the ad is hidden, fails to display or to load, or
/// after its result says that it ended otherwise (its close never came).
struct IAdPubIsShowingStream : virtual IObservable<bool> {};
class AdPubIsShowingStream final : public AbstractReplayLastStream<bool, IAdPubIsShowingStream> {
  Observable<bool> Describe() override;

  Inject<interstitial::IAdInterstitialShownStream> adInterstitialShownStream_;
  Inject<interstitial::IAdInterstitialHiddenStream> adInterstitialHiddenStream_;
  Inject<interstitial::IAdInterstitialErrorStream> adInterstitialErrorStream_;
  Inject<wrapper::IAdInterstitialResultStream> results_;
};

/// One unit for each subscriber: at once when no interstitial is ready, else when the next one ends.
struct IAdInterstitialCompleteStream : virtual IObservable<Unit> {};
class AdInterstitialCompleteStream final : public AbstractBasicStream<Unit, IAdInterstitialCompleteStream> {
  Observable<Unit> Describe() override;

  Inject<wrapper::IAdIsInterstitialReadyStream> isInterstitialReadyStream_;
  Inject<interstitial::IAdInterstitialHiddenStream> adInterstitialHiddenStream_;
  Inject<interstitial::IAdInterstitialErrorStream> adInterstitialErrorStream_;
};

/// The table asks for no ad: wishes that never come.
class WantToShowInterstitialDummyStream final : public Implements<wrapper::IWantToShowInterstitialStream> {
 public:
  rx_detail::Source Untyped() const override { return never_.Untyped(); }

 private:
  Subject<Unit> never_;
};
class WantToShowRewardedDummyStream final
    : public Implements<wrapper::IWantToShowRewardedStream<RewardedAdSourceType>> {
 public:
  rx_detail::Source Untyped() const override { return never_.Untyped(); }

 private:
  Subject<RewardedAdSourceType> never_;
};

/// The lobby's last ad bindings, after the wrapper and the placements.
struct AdLobbyInstaller {
  static void InstallBindings(Container& container);
};

/// What the table would bind; no scene installs it.
struct AdInGameInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::ads
