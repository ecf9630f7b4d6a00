/*
 * Builds the two focus time-outs and the race that gives an interstitial wish its result, and
 * names the ad types. One time-out covers a show that never takes the focus, the other a show that
 * gave it back without reporting its end.
 */
#include "ads/wrapper/result_streams.h"

#include "engine/core/application.h"

namespace zedivi::ads::wrapper {
namespace {

Observable<Unit> EightSeconds() {
  // The second wait begins only when the main thread takes its turn. If that thread is held up for
  // 20 s after the first 3 s, the full 5 s still lie ahead.
  return DelayUnscaled(DelayUnscaled(rx::Return(Unit{}), kFocusWaitFirst).ObserveOnMain(), kFocusWaitThen);
}

}  // namespace

Observable<Unit> TimeoutAfterGotFocus() {
  auto& application = Application::Current();
  return rx::Merge(application.focusChanged.Observe().Filter([](bool focused) { return focused; }),
                   application.pauseChanged.Observe().Filter([](bool paused) { return !paused; }))
      .FlatMap([](bool) { return EightSeconds(); });
}

Observable<Unit> TimeoutBeforeLostFocus() {
  auto& application = Application::Current();
  // Losing the focus ends this wait without a unit, which leaves the outcome to the other entrants
  // of the race.
  return EightSeconds().TakeUntil(
      rx::Merge(application.focusChanged.Observe().Filter([](bool focused) { return !focused; }),
                application.pauseChanged.Observe().Filter([](bool paused) { return paused; })));
}

Observable<AdInterstitialResultType> AdInterstitialResultStream::Describe() {
  using Result = AdInterstitialResultType;
  return wantToShowInterstitialStream_
      ->SwitchMap([this](Unit) {
        // An ad hidden 1 s after the focus returns gives Completed, and First() then drops the
        // pending time-outs.
        return rx::Merge<Result>({
                                     adInterstitialErrorStream_->MapTo(Result::Error),
                                     adInterstitialHiddenStream_->MapTo(Result::Completed),
                                     TimeoutAfterGotFocus().MapTo(Result::Error),
                                     TimeoutBeforeLostFocus().MapTo(Result::Error),
                                 })
            .First();
      })
      .ObserveOnMain();
}

std::string AdHelper::GetParameterString(AdType adType) const {
  switch (adType) {
    case AdType::Interstitial: return "interstitial";
    case AdType::Banner: return "banner";
    case AdType::RewardedVideo: return "rewardedvideo";
    case AdType::NativeAds: return "nativeads";
  }
  return {};
}

}  // namespace zedivi::ads::wrapper
