#pragma once

#include "ads/lobby/capping.h"
#include "ads/lobby/lobby_ad_streams.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"

// An interstitial on the way back from a game, and one when the message center closes. Nothing waits for them.

namespace zedivi::ads {

struct IWantBackFromInGameAfterInsterstitialStream : virtual IObservable<Unit> {};
struct IWantBackFromMessageCenterAfterInsterstitialStream : virtual IObservable<Unit> {};

/// The placement's ad requests while an interstitial is ready.
template <class Interface, class Placement>
class WantToShowPlacementInterstitialStream final : public AbstractHotStream<Unit, Interface> {
  Observable<Unit> Describe() override {
    return placement_->ShowInterstitialCalled().Filter(
        [this](Unit) { return interstitialReadyController_->IsInterstitialReady().Value(); });
  }

  Inject<Placement> placement_;
  Inject<wrapper::IAdIsInterstitialReadyController> interstitialReadyController_;
};
using WantToShowInterstitialOnBackFromGameStream =
    WantToShowPlacementInterstitialStream<IWantToShowInterstitialOnBackFromGameStream, CheckInterstitialAdsPostGame>;
using WantToShowInterstitialMessageCenterStream =
    WantToShowPlacementInterstitialStream<IWantToShowInterstitialMessageCenterStream,
                                          CheckInterstitialAdsMessageCenter>;

/// For each request, the end of the interstitial that it showed, or at once when none is ready.
template <class Interface, class Shows>
class WantBackAfterInterstitialStream final : public AbstractHotStream<Unit, Interface> {
  Observable<Unit> Describe() override {
    return shows_->SwitchMap([this](Unit) { return Observable<Unit>(*adInterstitialCompleteStream_); });
  }

  Inject<Shows> shows_;
  Inject<IAdInterstitialCompleteStream> adInterstitialCompleteStream_;
};
using WantBackFromInGameAfterInsterstitialStream =
    WantBackAfterInterstitialStream<IWantBackFromInGameAfterInsterstitialStream,
                                    IWantToShowInterstitialOnBackFromGameStream>;
using WantBackFromMessageCenterAfterInsterstitialStream =
    WantBackAfterInterstitialStream<IWantBackFromMessageCenterAfterInsterstitialStream,
                                    IWantToShowInterstitialMessageCenterStream>;

/// Lets the placement close its information panel once the ad is over.
template <class Placement, class Back>
class InterstitialPlacementController final : public AbstractController {
  void InitializeController() override {
    back_->Subscribe(*this, [this](Unit) { placement_->ContinueAfterInterstitial(); });
  }

  Inject<Placement> placement_;
  Inject<Back> back_;
};
using InterstitialPostGameController =
    InterstitialPlacementController<CheckInterstitialAdsPostGame, IWantBackFromInGameAfterInsterstitialStream>;
using InterstitialMessageCenterController =
    InterstitialPlacementController<CheckInterstitialAdsMessageCenter,
                                    IWantBackFromMessageCenterAfterInsterstitialStream>;

struct InterstitialPostGameInstaller {
  static void InstallBindings(Container& container);
};
struct InterstitialMessageCenterInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::ads
