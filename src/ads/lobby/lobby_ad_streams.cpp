/*
 * Combines the wishes of the lobby's features, the wrapper's ad signals and the stop-ads switch
 * into the streams that the wrapper and the lobby listen to. The streams read the switch when a
 * value passes through them, whereas the loading permissions read it once, when their property is
 * created. `AdLobbyInstaller` binds the working set, `AdInGameInstaller` a set whose show requests
 * never fire.
 */
#include "ads/lobby/lobby_ad_streams.h"

#include "foundation/streams/bindings.h"

namespace zedivi::ads {

std::string GetFirebaseRewardedTagInfoForAdService::GetRewardedVideoTagFromSourceType(
    RewardedAdSourceType sourceInfo) const {
  // A number outside the four sources, such as a cast 7, matches no case and gets the empty
  // string. Without a default label, compilers can warn when a new source lacks its case.
  switch (sourceInfo) {
    case RewardedAdSourceType::None: return "None";
    case RewardedAdSourceType::MovieTicket: return "MovieTicket";
    case RewardedAdSourceType::Boost: return "Boost";
    case RewardedAdSourceType::BoostClub: return "BoostClub";
  }
  return {};
}

Observable<RewardedAdSourceType> WantToPrepareForShowRewardedStream::Describe() {
  using Tag = RewardedAdSourceType;
  // The wishes carry no data, so each gets its tag before the merge; afterwards nothing else would
  // tell them apart.
  return rx::Merge(wantToShowRewardedMovieTicketStream_->MapTo(Tag::MovieTicket),
                   wantToShowBoostVideoAdStream_->MapTo(Tag::Boost),
                   wantToShowVideoAdFreeProductStream_->MapTo(Tag::BoostClub));
}

Observable<Unit> WantToShowInterstitialStream::Describe() {
  // The filter asks the switch at each wish, so a change applies from the next wish on, with no
  // new subscription.
  return rx::Merge<Unit>(*wantToShowInterstitialOnBackFromGameStream_, *wantToShowInterstitialMessageCenterStream_,
                         *wantToShowInterstitialPrerollStream_)
      .Filter([this](Unit) { return !stopAdsController_->StopAds(); });
}

Observable<bool> BannerVisibilityStream::Describe() {
  // The switch is read when the slot's flag emits. With stop-ads off, a slot that tells false,
  // true, true gives subscribers false, then true.
  return adBannerGameModeScript_->Map([this](bool open) { return open && !stopAdsController_->StopAds(); })
      .StartWith(false)
      .DistinctUntilChanged();
}

Observable<bool> AdPubIsShowingStream::Describe() {
  const Observable<bool> ended =
      rx::Merge(adInterstitialHiddenStream_->MapTo(false), adInterstitialErrorStream_->MapTo(false),
                results_
                    ->Filter([](wrapper::AdInterstitialResultType result) {
                      return result == wrapper::AdInterstitialResultType::Error;
                    })
                    .MapTo(false));
  // Only the endings are delayed, so code that reacts in the frame of the closing still reads
  // true. When one ad ends with two signals, the second false is dropped as a repeat.
  return adInterstitialShownStream_->MapTo(true).Merge(ended.DelayFrames(1)).StartWith(false).DistinctUntilChanged();
}

Observable<Unit> AdInterstitialCompleteStream::Describe() {
  // Readiness is taken once for each subscription. If an ad is ready, the last `First` completes
  // the stream at the first ending, even if both signals come.
  return isInterstitialReadyStream_->First().SwitchMap([this](bool ready) {
    if (!ready) return rx::Return(Unit());
    return adInterstitialHiddenStream_->AsUnit().Merge(adInterstitialErrorStream_->AsUnit()).First();
  });
}

void AdLobbyInstaller::InstallBindings(Container& container) {
  BindStream<BannerVisibilityStream>(container);
  BindStream<WantToShowRewardedStream>(container);
  BindStream<WantToPrepareForShowRewardedStream>(container);
  BindStream<WantToShowInterstitialStream>(container);
  BindStream<AdInterstitialCompleteStream>(container);
  BindStream<AdPubIsShowingStream>(container);
  Bind<IGetFirebaseRewardedTagInfoForAdService<RewardedAdSourceType>, GetFirebaseRewardedTagInfoForAdService>(
      container);
  container.BindFactory<Property<wrapper::BannerFetchingIsAllowed>>([](Container& context) {
    return std::make_unique<Property<wrapper::BannerFetchingIsAllowed>>(
        wrapper::BannerFetchingIsAllowed{!context.Resolve<IStopAdsController>().StopAds()});
  });
  container.BindFactory<Property<wrapper::InterstitialFetchingIsAllowed>>([](Container& context) {
    return std::make_unique<Property<wrapper::InterstitialFetchingIsAllowed>>(
        wrapper::InterstitialFetchingIsAllowed{!context.Resolve<IStopAdsController>().StopAds()});
  });
  // True whatever stop-ads says, in line with the rewarded wishes, which are not filtered either.
  container.BindFactory<Property<wrapper::RewardedFetchingIsAllowed>>([](Container&) {
    return std::make_unique<Property<wrapper::RewardedFetchingIsAllowed>>(wrapper::RewardedFetchingIsAllowed{true});
  });
}

void AdInGameInstaller::InstallBindings(Container& container) {
  BindStream<BannerVisibilityStream>(container);
  BindStream<WantToShowInterstitialDummyStream>(container);
  BindStream<WantToShowRewardedDummyStream>(container);
  Bind<IGetFirebaseRewardedTagInfoForAdService<RewardedAdSourceType>, GetFirebaseRewardedTagInfoForAdService>(
      container);
}

}  // namespace zedivi::ads
