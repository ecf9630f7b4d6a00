#pragma once

#include <optional>
#include <string>
#include <utility>

#include "ads/contracts/network_services.h"
#include "ads/mediation/initialization.h"
#include "ads/mediation/mediation_config.h"
#include "engine/core/lifetime.h"
#include "engine/di/inject.h"
#include "engine/rx/subject.h"

namespace zedivi::ads::mediation {

/// Keeps one interstitial loaded while enabled: the first load a frame after the network has started, a new one 2 s
/// after each close or display failure, and after a failed load a retry 1, 2, 4 ... 64 s later. A show with nothing
/// ready is reported as skipped. Nothing loads or shows before the container starts it, nor after it is disposed.
class AppLovinInterstitialController final : public Lifetime,
                                             public IInitializable,
                                             public IDisposable,
                                             public Implements<interstitial::IAdInterstitialService> {
 public:
  void Show(const std::string& placement, const std::string& hash) override {
    showInterstitialStream_.OnNext({placement, hash});
  }
  void Enabled(bool enabled) override { enabledInterstitialStream_.OnNext(enabled); }
  bool IsAdReadyToShow() override;
  /// The container's injection: builds the pipelines.
  void MyInitialize() { Init(); }

 private:
  void Dispose() override;
  /// Builds the load and show pipelines, and subscribes to nothing.
  void Init();
  void Initialize() override {
    disposable_ = observable_.Subscribe([](bool) {});
  }

  Subject<std::pair<std::string, std::string>> showInterstitialStream_;
  Subject<bool> enabledInterstitialStream_;
  /// The unit of the interstitial last loaded; empty while none is known.
  Property<std::string> adunitProperty_;
  /// True for a show passed to the network, false for one skipped.
  Observable<bool> observable_;
  Subscription disposable_;
  Inject<AppLovinConfig> config_;
  Inject<interstitial::IAdInterstitialCachedStream> interstitialCachedStream_;
  Inject<interstitial::IAdInterstitialErrorStream> interstitialErrorStream_;
  Inject<interstitial::IAdInterstitialHiddenStream> interstitialHiddenStream_;
  Inject<interstitial::IAdInterstitialSkippedStream> interstitialSkippedStream_;
  Inject<AppLovinInitializedStream> initializedStream_;
  /// The failed loads since the last one that succeeded.
  int retryAttempts_ = 0;
};

/// Loads a rewarded video at each fetch once the network has started, and shows the one loaded. It never loads on its
/// own: fetching again is the game's rewarded service's work.
class AppLovinRewardedController final : public Lifetime,
                                         public IInitializable,
                                         public IDisposable,
                                         public Implements<rewarded::IAdRewardedService> {
 public:
  void Fetch() override { fetchRewardedStream_.OnNext(); }
  bool IsReady() override;
  void Show(const std::string& placement, const std::string& hash) override {
    showRewardedStream_.OnNext({placement, hash});
  }
  void MyInitialize() { Init(); }

 private:
  void Dispose() override;
  void Init();
  void Initialize() override {
    disposable_ = observable_.Subscribe([](bool) {});
  }

  Subject<Unit> fetchRewardedStream_;
  Subject<std::pair<std::string, std::string>> showRewardedStream_;
  Observable<bool> observable_;
  Subscription disposable_;
  /// The unit of the video last loaded: empty after each load asked, none before the first.
  std::optional<std::string> adUnitFetched_;
  Inject<rewarded::IAdRewardedFetchedStream> rewardedFetchedStream_;
  Inject<AppLovinInitializedStream> initializedStream_;
  Inject<rewarded::IAdRewardedSkippedStream> rewardedSkippedStream_;
  Inject<AppLovinConfig> config_;
};

}  // namespace zedivi::ads::mediation
