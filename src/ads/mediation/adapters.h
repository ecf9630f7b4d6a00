#pragma once

#include <optional>
#include <string>

#include "ads/contracts/network_services.h"
#include "ads/mediation/initialization.h"
#include "ads/mediation/mediation_config.h"
#include "engine/di/inject.h"
#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"

namespace zedivi::ads::mediation {

/// Keeps one interstitial loaded while enabled: the first load a frame after the network has started, a new one 2 s
/// after each close or display failure, and after a failed load a retry 1, 2, 4 ... 64 s later. A show with nothing
/// ready is reported as skipped.
class AppLovinInterstitialController final : public AbstractController,
                                             public Implements<interstitial::IAdInterstitialService> {
 public:
  void Show(const std::string& placement, const std::string& hash) override;
  void Enabled(bool enabled) override { enabledInterstitialStream_.OnNext(enabled); }
  bool IsAdReadyToShow() override;

 private:
  void InitializeController() override;

  Inject<interstitial::IAdInterstitialCachedStream> cached_;
  Inject<interstitial::IAdInterstitialErrorStream> errors_;
  Inject<interstitial::IAdInterstitialHiddenStream> hidden_;
  Inject<interstitial::IAdInterstitialSkippedStream> skipped_;
  Inject<AppLovinInitializedStream> initialized_;
  Inject<AppLovinConfig> config_;
  Subject<bool> enabledInterstitialStream_;
  /// The unit of the interstitial last loaded; empty while none is known.
  std::string adUnit_;
  bool started_ = false;
  int retryAttempts_ = 0;
};

/// Loads a rewarded video at each fetch once the network has started, and shows the one loaded.
class AppLovinRewardedController final : public AbstractController, public Implements<rewarded::IAdRewardedService> {
 public:
  void Fetch() override { fetchRewardedStream_.OnNext(); }
  bool IsReady() override;
  void Show(const std::string& placement, const std::string& hash) override;

 private:
  void InitializeController() override;

  Inject<rewarded::IAdRewardedFetchedStream> fetched_;
  Inject<rewarded::IAdRewardedSkippedStream> skipped_;
  Inject<AppLovinInitializedStream> initialized_;
  Inject<AppLovinConfig> config_;
  Subject<Unit> fetchRewardedStream_;
  std::optional<std::string> adUnitFetched_;
  bool started_ = false;
};

}  // namespace zedivi::ads::mediation
