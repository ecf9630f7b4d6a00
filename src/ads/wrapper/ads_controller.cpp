#include "ads/wrapper/ads_controller.h"

namespace zedivi::ads::wrapper {

void IsInterstitialReadyController::InitializeController() {
  adInitialized_->First().Subscribe(*this, [this](AdInitializedInfo) { Start(); });
}

void IsInterstitialReadyController::Start() {
  adInterstitialCachedStream_->Subscribe(*this, [this](const interstitial::AdInterstitialInfo&) { Cached(true); });
  internet_->InternetAvailable().Subscribe(*this, [this](bool) { Update(); });
  wishes_->Subscribe(*this, [this](Unit) { Cached(false); });
  rx::Timer(Seconds(0), kReadinessPoll).Subscribe(*this, [this](int64_t) {
    const bool was = std::exchange(isCached_, config_->IsInterstitialReady(config_->InterstitialAdUnit()));
    if (was != isCached_) Update();
  });
}

void IsInterstitialReadyController::Cached(bool cached) {
  isCached_ = cached;
  Update();
}

void IsInterstitialReadyController::Update() {
  isInterstitialReady_.SetAndNotify(internet_->InternetAvailable().Value() && isCached_);
}

}  // namespace zedivi::ads::wrapper
