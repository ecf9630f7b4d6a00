#pragma once

#include "ads/contracts/network_services.h"
#include "ads/wrapper/wrapper_contracts.h"
#include "engine/di/inject.h"
#include "foundation/streams/rx_extensions.h"
#include "foundation/streams/streams.h"

// Each show wish ends in one result, whatever the network reports or fails to report: its own events race two
// time-outs tied to the application's focus. A newer wish replaces the race of the one before.

namespace zedivi::ads::wrapper {

/// Real time that a show may take to take the focus, or to end once the focus is back: 3 s, then a hop to the main
/// thread, then 5 s.
inline constexpr Seconds kFocusWaitFirst{3};
inline constexpr Seconds kFocusWaitThen{5};

/// A unit 8 s after each return of the focus (or resume).
Observable<Unit> TimeoutAfterGotFocus();
/// A unit 8 s after the call, unless the focus is lost (or the game paused) first.
Observable<Unit> TimeoutBeforeLostFocus();

template <class T>
class AdRewardedResultStream final : public AbstractBasicStream<AdRewardedResult<T>, IAdRewardedResultStream<T>> {
  using Result = AdRewardedResult<T>;

  Observable<Result> Describe() override {
    return wantToShowRewardedStream_
        ->SwitchMap([this](const T& tag) {
          using rewarded::AdRewardedError;
          using rewarded::AdRewardedInfo;
          const auto failed = [tag](const AdRewardedError& error) {
            return Result{tag, error.AdInfo, error.CodeString, AdRewardedResultType::Error};
          };
          const auto timeout = [tag](const char* text) {
            return Result{tag, std::nullopt, std::string(text), AdRewardedResultType::Error};
          };
          return rx::Merge<Result>(
                     {
                         adRewardedCompletedStream_->Map([tag](const AdRewardedInfo& info) {
                           return Result{tag, info, std::nullopt, AdRewardedResultType::Completed};
                         }),
                         TimeoutAfterGotFocus().Map([timeout] { return timeout(kTimeoutAfterGotFocus); }),
                         TimeoutBeforeLostFocus().Map([timeout] { return timeout(kTimeoutBeforeLostFocus); }),
                         adRewardedErrorStream_->Map(failed),
                         adRewardedFetchErrorStream_->Map(failed),
                         DelayUnscaled(*adRewardedHiddenStream_, Seconds(2)).Map([tag](const AdRewardedInfo&) {
                           return Result{tag, std::nullopt, std::nullopt, AdRewardedResultType::Skipped};
                         }),
                     })
              .First();
        })
        .ObserveOnMain()
        .Share();
  }

  Inject<rewarded::IAdRewardedCompletedStream> adRewardedCompletedStream_;
  Inject<rewarded::IAdRewardedErrorStream> adRewardedErrorStream_;
  Inject<rewarded::IAdRewardedHiddenStream> adRewardedHiddenStream_;
  Inject<rewarded::IAdRewardedFetchErrorStream> adRewardedFetchErrorStream_;
  Inject<IWantToShowRewardedStream<T>> wantToShowRewardedStream_;
};

class AdInterstitialResultStream final
    : public AbstractHotStream<AdInterstitialResultType, IAdInterstitialResultStream> {
  Observable<AdInterstitialResultType> Describe() override;

  Inject<interstitial::IAdInterstitialHiddenStream> adInterstitialHiddenStream_;
  Inject<interstitial::IAdInterstitialErrorStream> adInterstitialErrorStream_;
  Inject<IWantToShowInterstitialStream> wantToShowInterstitialStream_;
};

}  // namespace zedivi::ads::wrapper
