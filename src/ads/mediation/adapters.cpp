#include "ads/mediation/adapters.h"

#include <algorithm>

namespace zedivi::ads::mediation {

void AppLovinInterstitialController::Show(const std::string& placement, const std::string& hash) {
  if (!started_) return;
  if (adUnit_.empty() || !config_->IsInterstitialReady(adUnit_)) return skipped_->Skipped(adUnit_);
  config_->ShowInterstitial(adUnit_, placement, hash);
}

bool AppLovinInterstitialController::IsAdReadyToShow() {
  return !adUnit_.empty() && config_->IsInterstitialReady(adUnit_);
}

void AppLovinInterstitialController::InitializeController() {
  started_ = true;
  const auto retry = errors_->SwitchMap([this] {
    const Seconds wait(1 << std::min(6, retryAttempts_));
    ++retryAttempts_;
    return rx::Timer(wait).AsUnit();
  });
  const auto reload = hidden_->SwitchMap([] { return rx::Timer(Seconds(2)).AsUnit(); });
  const auto timers = retry.Merge(reload).WithLatestFrom(*initialized_, [](Unit, Unit) { return Unit(); });
  const auto triggers = Observable<Unit>(*initialized_).DelayFrames(1).Merge(timers);
  triggers.CombineLatest(enabledInterstitialStream_.DistinctUntilChanged(), [](Unit, bool enabled) { return enabled; })
      .Subscribe(*this, [this](bool enabled) {
        if (enabled) config_->LoadInterstitial();
        adUnit_.clear();
      });
  cached_->Subscribe(*this, [this](const interstitial::AdInterstitialInfo& info) {
    retryAttempts_ = 0;
    adUnit_ = info.AdUnit;
  });
}

bool AppLovinRewardedController::IsReady() {
  return adUnitFetched_ && !adUnitFetched_->empty() && config_->IsRewardedReady(*adUnitFetched_);
}

void AppLovinRewardedController::Show(const std::string& placement, const std::string& hash) {
  if (!started_ || !adUnitFetched_ || adUnitFetched_->empty()) return;
  if (!config_->IsRewardedReady(*adUnitFetched_)) return skipped_->Skipped(*adUnitFetched_);
  config_->ShowRewarded(*adUnitFetched_, placement, hash);
}

void AppLovinRewardedController::InitializeController() {
  started_ = true;
  Observable<Unit>(*initialized_)
      .DelayFrames(1)
      .CombineLatest(fetchRewardedStream_, [](Unit, Unit) { return Unit(); })
      .ObserveOnMain()
      .Subscribe(*this, [this] {
        config_->LoadRewarded();
        adUnitFetched_ = "";
      });
  fetched_->Subscribe(*this, [this](const rewarded::AdRewardedInfo& info) { adUnitFetched_ = info.AdUnit; });
}

}  // namespace zedivi::ads::mediation
