/*
 * Turns show, enable and fetch calls into loads and shows on the AppLovin network, with one
 * pipeline for interstitials and one for rewarded videos. Init builds a pipeline, and nothing in
 * it runs until Initialize subscribes. In both, a load request emits an empty ad unit and a
 * finished load emits the real one, so the latest unit tells whether a show can go ahead. Dispose
 * drops the subscription and ends the lifetime.
 */
#include "ads/mediation/adapters.h"

#include <algorithm>

#include "ads/mediation/debug_extensions.h"

namespace zedivi::ads::mediation {

using ShowRequest = std::pair<std::string, std::string>;

bool AppLovinInterstitialController::IsAdReadyToShow() {
  const std::string& adUnit = adunitProperty_.Value();
  return !adUnit.empty() && config_->IsInterstitialReady(adUnit);
}

void AppLovinInterstitialController::Init() {
  const auto retry = interstitialErrorStream_->SwitchMap([this] {
    // The shift is taken before the count rises: a fourth failure in a row finds 3 and waits 1 <<
    // 3 = 8 s. The cap of 6 also keeps the shift in range however long the failures last.
    // SwitchMap leaves a single retry pending.
    const Seconds wait(1 << std::min(6, retryAttempts_));
    ++retryAttempts_;
    return rx::Timer(wait).AsUnit();
  });
  const auto reload = interstitialHiddenStream_->SwitchMap([] { return rx::Timer(Seconds(2)).AsUnit(); });
  // A timer that ends before the network has started is dropped, not kept for later.
  const auto timers =
      retry.Merge(reload).WithLatestFrom(*initializedStream_, [](Unit, AppLovinConfig*) { return Unit(); });
  const auto triggers =
      Observable<AppLovinConfig*>(*initializedStream_).AsUnit().DelayFrames(1).Merge(timers).ObserveOnMain();
  // Nothing loads until Enabled has been called. Turning it off emits the empty unit too, so later
  // shows are skipped; turning it on loads without waiting for a new trigger, if one has already
  // come. Repeated equal values do nothing.
  const auto loads =
      triggers.CombineLatest(enabledInterstitialStream_.DistinctUntilChanged(), [this](Unit, bool enabled) {
        if (enabled) config_->LoadInterstitial();
        return std::string();
      });
  const auto loaded = interstitialCachedStream_->Map([this](const interstitial::AdInterstitialInfo& info) {
    retryAttempts_ = 0;
    return info.AdUnit;
  });
  // Starting with an empty unit gives a show something to pair with, so one asked for before the
  // first load is reported as skipped instead of being lost.
  const auto adUnits =
      loads.Merge(loaded).StartWith("").Do([this](const std::string& adUnit) { adunitProperty_.SetValue(adUnit); });
  // Share keeps a single run of these steps; a separate run for each subscriber would load and
  // show again for each.
  observable_ =
      ObservableDebugExtensions::Debug<AppLovinInterstitialController>(
          showInterstitialStream_.WithLatestFrom(adUnits,
                                                 [this](const ShowRequest& request, const std::string& adUnit) {
                                                   if (adUnit.empty() || !config_->IsInterstitialReady(adUnit)) {
                                                     interstitialSkippedStream_->Skipped(adUnit);
                                                     return false;
                                                   }
                                                   config_->ShowInterstitial(adUnit, request.first, request.second);
                                                   return true;
                                                 }))
          .Share();
}

void AppLovinInterstitialController::Dispose() {
  disposable_ = {};
  End();
}

bool AppLovinRewardedController::IsReady() {
  // The network itself is asked, not the settings' shortcut.
  return adUnitFetched_ && !adUnitFetched_->empty() &&
         config_->Network().IsReady(sdk::NetworkFormat::Rewarded, *adUnitFetched_);
}

void AppLovinRewardedController::Init() {
  // A fetch made before the start is kept and loads once the network is up; several such fetches
  // make one load.
  const auto loads = Observable<AppLovinConfig*>(*initializedStream_)
                         .AsUnit()
                         .DelayFrames(1)
                         .CombineLatest(fetchRewardedStream_, [](Unit, Unit) { return Unit(); })
                         .ObserveOnMain()
                         .Map([this](Unit) {
                           config_->LoadRewarded();
                           return std::string();
                         });
  const auto fetched = rewardedFetchedStream_->Map([](const rewarded::AdRewardedInfo& info) { return info.AdUnit; });
  // StartWith comes after Do, so the initial empty unit reaches the shows but leaves
  // adUnitFetched_ unset.
  const auto adUnits =
      loads.Merge(fetched).Do([this](const std::string& adUnit) { adUnitFetched_ = adUnit; }).StartWith("");
  // With no unit known, a show ends at the filter without a report; Skipped is for a known unit
  // that the network does not have ready.
  observable_ = ObservableDebugExtensions::Debug<AppLovinRewardedController>(
      showRewardedStream_
          .WithLatestFrom(
              adUnits, [](const ShowRequest& request, const std::string& adUnit) { return std::pair(request, adUnit); })
          .Filter([](const auto& request) { return !request.second.empty(); })
          .Map([this](const auto& request) {
            const auto& [show, adUnit] = request;
            if (!config_->IsRewardedReady(adUnit)) {
              rewardedSkippedStream_->Skipped(adUnit);
              return false;
            }
            config_->ShowRewarded(adUnit, show.first, show.second);
            return true;
          }));
}

void AppLovinRewardedController::Dispose() {
  disposable_ = {};
  End();
}

}  // namespace zedivi::ads::mediation
