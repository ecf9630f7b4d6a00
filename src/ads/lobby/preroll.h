#pragma once

#include "ads/lobby/boost_video.h"
#include "ads/lobby/capping.h"
#include "ads/lobby/lobby_ad_streams.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "ui/widgets/spinner.h"

// Between the choice of a room and the table, at most one interstitial, under the spinner and with the lobby's time
// stopped while it shows. Every road ends by confirming the room once.

namespace zedivi::ads {

/// A unit each time the pre-roll has to decide.
struct ICheckInterstitialPrerollDisplayStream : virtual IObservable<Unit> {};
/// The pre-roll interstitial is over.
struct IWantBackFromPrerollAfterInterstitialStream : virtual IObservable<Unit> {};
struct IInterstitialPrerollSpinnerEnabledStream : virtual IObservable<bool> {};

/// After a boost video closed before its reward, and for a free room or a boostable one while the player has no boost.
class CheckInterstitialPrerollDisplayStream final
    : public AbstractHotStream<Unit, ICheckInterstitialPrerollDisplayStream> {
  Observable<Unit> Describe() override;

  Inject<IPopupBoostAdFailedClosedStream> popupBoostAdFailedClosedStream_;
  Inject<IRoomCanBeBoostedStream> roomCanBeBoostedStream_;
};

/// The pre-roll's ad requests while an interstitial is ready; one that finds none ready ends the pre-roll at once.
class WantToShowInterstitialPrerollStream final : public AbstractHotStream<Unit, IWantToShowInterstitialPrerollStream> {
  Observable<Unit> Describe() override;

  Inject<CheckInterstitialAdsPreroll> checkInterstitialAdsPreroll_;
  Inject<wrapper::IAdIsInterstitialReadyController> interstitialReadyController_;
};

/// A frame after each request, the first moment when no interstitial shows.
class WantBackFromPrerollAfterInterstitialStream final
    : public AbstractHotStream<Unit, IWantBackFromPrerollAfterInterstitialStream> {
  Observable<Unit> Describe() override;

  Inject<IWantToShowInterstitialPrerollStream> wantToShowInterstitialPrerollStream_;
  Inject<IAdPubIsShowingStream> adPubIsShowingStream_;
};

class InterstitialPrerollSpinnerEnabledStream final
    : public AbstractHotStream<bool, IInterstitialPrerollSpinnerEnabledStream> {
  Observable<bool> Describe() override;

  Inject<ICheckInterstitialPrerollDisplayStream> checkInterstitialPrerollDisplayStream_;
  Inject<IWantBackFromPrerollAfterInterstitialStream> wantBackFromPrerollAfterInterstitialStream_;
  Inject<CheckInterstitialAdsPreroll> checkInterstitialAdsPreroll_;
};

class CheckInterstitialPrerollDisplayController final : public AbstractController {
  void InitializeController() override;

  Inject<CheckInterstitialAdsPreroll> checkInterstitialAdsPreroll_;
  Inject<ICheckInterstitialPrerollDisplayStream> checkInterstitialPrerollDisplayStream_;
};

/// Ends the pre-roll once its ad is over.
class InterstitialPrerollController final : public AbstractController {
  void InitializeController() override;

  Inject<CheckInterstitialAdsPreroll> checkInterstitialAdsPreroll_;
  Inject<IWantBackFromPrerollAfterInterstitialStream> wantBackFromPrerollAfterInterstitialStream_;
};

class ContinueAfterInterstitialPrerollController final : public AbstractController {
  void InitializeController() override;

  Inject<CheckInterstitialAdsPreroll> checkInterstitialAdsPreroll_;
  Inject<IRoomChoice> lobbyLogicScript_;
};

class InterstitialPrerollSpinnerController final : public AbstractController {
  void InitializeController() override;

  Inject<IInterstitialPrerollSpinnerEnabledStream> interstitialPrerollSpinnerEnabledStream_;
  Inject<ui::SpinnerScript> spinnerScript_{ui::kSpinnerTopMost};
};

/// Stops the lobby's time while an interstitial shows, whatever else sets it meanwhile, and gives it back after; also
/// when the lobby ends under an ad.
class PauseApplicationWhilePrerollDisplayedController final : public AbstractController {
 public:
  void Dispose() override;

 private:
  void InitializeController() override;

  Inject<IAdPubIsShowingStream> adPubIsShowingStreamStream_;
  float runningTimeScale_ = 1;
  bool paused_ = false;
  Subscription holdPause_;
};

struct InterstitialPrerollInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::ads
