/*
 * Keeps the stop-ads flag and the timer that clears it: 30 seconds left sets the flag and clears
 * it 30 seconds later.
 */
#include "ads/lobby/stop_ads.h"

namespace zedivi::ads {

void StopAdsController::InitializeController() {
  // A newer value drops the running timer; zero starts none.
  timeLeft_
      .SwitchMap([](float seconds) { return seconds > 0 ? rx::Timer(Seconds(seconds)).AsUnit() : rx::Empty<Unit>(); })
      .Subscribe(*this, [this](Unit) { SetStopAds(false); });
}

void StopAdsController::SetStopAds(float endStopAds) {
  stopAdsProperty_.SetValue(endStopAds > 0);
  timeLeft_.OnNext(endStopAds);
}

void StopAdsController::SetStopAds(bool stopAds) {
  if (stopAds) timeLeft_.OnNext(0);
  stopAdsProperty_.SetValue(stopAds);
}

}  // namespace zedivi::ads
