/*
 * Works out whether an interstitial can be shown, from a loaded flag and the internet state.
 * Events move the flag at once, and a poll corrects it.
 */
#include "ads/wrapper/ads_controller.h"

namespace zedivi::ads::wrapper {

void IsInterstitialReadyController::InitializeController() {
  adInitializedStream_->First().Subscribe(*this, [this](AdInitializedInfo) { Start(); });
}

void IsInterstitialReadyController::Start() {
  adInterstitialCachedStream_->Subscribe(*this, [this](const interstitial::AdInterstitialInfo&) { Cached(true); });
  internetAvailableController_->InternetAvailable().Subscribe(*this, [this](bool) { Update(); });
  wantToShowInterstitialStream_->Subscribe(*this, [this](Unit) { Cached(false); });
  rx::Timer(Seconds(0), kReadinessPoll).Subscribe(*this, [this](int64_t) {
    // The exchange stores the new answer and returns the old one, so a poll that finds no change
    // stays silent, whereas Cached and a connection event always update.
    const bool was = std::exchange(isCached_, config_->IsInterstitialReady(config_->InterstitialAdUnit()));
    if (was != isCached_) Update();
  });
}

void IsInterstitialReadyController::Cached(bool cached) {
  isCached_ = cached;
  Update();
}

void IsInterstitialReadyController::Update() {
  isInterstitialReady_.SetAndNotify(internetAvailableController_->InternetAvailable().Value() && isCached_);
}

}  // namespace zedivi::ads::wrapper
