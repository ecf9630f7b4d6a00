/*
 * Runs the pre-roll as a chain of streams with small controllers acting on them. A chosen room or
 * a closed boost popup makes the placement check for an ad; its request passes only while an
 * interstitial is ready, and the end of the ad calls ContinueAfterInterstitial. The room is
 * confirmed on AdsClosed alone. Alongside, a spinner covers the wait and the lobby's time stands
 * still while an ad shows.
 */
#include "ads/lobby/preroll.h"

#include "engine/core/application.h"
#include "foundation/streams/bindings.h"

namespace zedivi::ads {

Observable<Unit> CheckInterstitialPrerollDisplayStream::Describe() {
  return popupBoostAdFailedClosedStream_->AsUnit().Merge(
      roomCanBeBoostedStream_->Filter([](const RoomCanBeBoostedStruct& room) { return TakenByPreroll(room); })
          .AsUnit());
}

Observable<Unit> WantToShowInterstitialPrerollStream::Describe() {
  return checkInterstitialAdsPreroll_->ShowInterstitialCalled().Filter([this](Unit) {
    if (interstitialReadyController_->IsInterstitialReady().Value()) return true;
    // The ad stopped being ready during the information panel's wait: nothing will show, so the pre-roll ends here.
    checkInterstitialAdsPreroll_->ContinueAfterInterstitial();
    return false;
  });
}

Observable<Unit> WantBackFromPrerollAfterInterstitialStream::Describe() {
  return wantToShowInterstitialPrerollStream_->SwitchMap([this](Unit) {
    // The frame's delay gives the ad time to report that it shows; without it, a false from before
    // the ad opened could end the pre-roll too early. First gives one end per request, and a newer
    // request replaces a wait still running.
    return rx::Return(Unit()).DelayFrames(1).SwitchMap(
        [this](Unit) { return adPubIsShowingStream_->Filter([](bool showing) { return !showing; }).First().AsUnit(); });
  });
}

// AdsClosed also hides the spinner because a check that leads to no interstitial never reaches the
// stream before it.
Observable<bool> InterstitialPrerollSpinnerEnabledStream::Describe() {
  return rx::Merge(checkInterstitialPrerollDisplayStream_->MapTo(true),
                   wantBackFromPrerollAfterInterstitialStream_->MapTo(false),
                   checkInterstitialAdsPreroll_->AdsClosed().MapTo(false));
}

void CheckInterstitialPrerollDisplayController::InitializeController() {
  checkInterstitialPrerollDisplayStream_->Subscribe(
      *this, [this](Unit) { checkInterstitialAdsPreroll_->CheckInterstialAds(); });
}

void InterstitialPrerollController::InitializeController() {
  wantBackFromPrerollAfterInterstitialStream_->Subscribe(
      *this, [this](Unit) { checkInterstitialAdsPreroll_->ContinueAfterInterstitial(); });
}

void ContinueAfterInterstitialPrerollController::InitializeController() {
  checkInterstitialAdsPreroll_->AdsClosed().Subscribe(*this, [this](Unit) { lobbyLogicScript_->CallConfirmRoom(); });
}

void InterstitialPrerollSpinnerController::InitializeController() {
  interstitialPrerollSpinnerEnabledStream_->Subscribe(*this,
                                                      [this](bool shown) { spinnerScript_->ShowSpinner(shown); });
}

void PauseApplicationWhilePrerollDisplayedController::InitializeController() {
  // Read once, before any pause can set it to 0. What comes back after an ad is therefore this
  // starting scale, not the value in force when the ad opened.
  runningTimeScale_ = TimeScale();
  adPubIsShowingStreamStream_->Subscribe(*this, [this](bool showing) {
    paused_ = showing;
    if (!showing) {
      // The hold goes first, or its next late update would set the restored scale back to 0.
      holdPause_.Dispose();
      SetTimeScale(runningTimeScale_);
      return;
    }
    SetTimeScale(0);
    // The lobby's messenger fits the time scale to its backlog; while an ad shows, the pause wins.
    holdPause_ = OnPhase(Phase::LateUpdate, [] {
      if (TimeScale() != 0) SetTimeScale(0);
    });
  });
}

// Time is given back only if an ad was showing; the exchange clears the flag, so a second call
// leaves the time scale alone.
void PauseApplicationWhilePrerollDisplayedController::Dispose() {
  holdPause_.Dispose();
  if (std::exchange(paused_, false)) SetTimeScale(runningTimeScale_);
  AbstractController::Dispose();
}

void InterstitialPrerollInstaller::InstallBindings(Container& container) {
  BindStream<WantToShowInterstitialPrerollStream>(container);
  BindStream<WantBackFromPrerollAfterInterstitialStream>(container);
  BindStream<CheckInterstitialPrerollDisplayStream>(container);
  BindStream<InterstitialPrerollSpinnerEnabledStream>(container);
  BindController<InterstitialPrerollController>(container);
  BindController<CheckInterstitialPrerollDisplayController>(container);
  BindController<ContinueAfterInterstitialPrerollController>(container);
  BindController<InterstitialPrerollSpinnerController>(container);
  BindController<PauseApplicationWhilePrerollDisplayedController>(container);
}

}  // namespace zedivi::ads
