#pragma once

#include <limits>
#include <optional>
#include <string>

#include "ads/ad_lobby_records.h"
#include "ads/lobby/lobby_contracts.h"
#include "ads/lobby/stop_ads.h"
#include "ads/wrapper/wrapper_contracts.h"
#include "engine/core/global.h"
#include "engine/rx/subject.h"
#include "engine/scene/node.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/scene_loader.h"
#include "social/message_center/message_center_contracts.h"

// When the interstitial placements may ask for an ad: each counts its requests and skips in a period of 24 hours, and
// none asks within the cool-down after a completed ad.

namespace zedivi::ads {

/// The UTC date of the counting periods, "MM/dd/yyyy HH:mm:ss".
std::string FormatPeriodDate(WallTime time);
std::optional<WallTime> ParsePeriodDate(const std::string& text);

struct IAdsCoolDownChecker {
  virtual ~IAdsCoolDownChecker() = default;
  virtual bool IsInterstitialCoolDownComplete() const = 0;
};

/// Decides, each time its placement is reached, whether an interstitial is asked for now (`ShowInterstitialCalled`)
/// or the placement goes on without one (`AdsClosed`).
class CheckInterstitialAdsScript : public Component {
 public:
  void CheckInterstialAds();
  /// Once the ad is over.
  void ContinueAfterInterstitial() { Close(); }
  virtual void ReceiveInterstitialConfig(const InterstitialConfig& interConfig) = 0;

  const IObservable<Unit>& ShowInterstitialCalled() const { return showInterstitialCalled_; }
  const IObservable<Unit>& AdsClosed() const { return adsClosed_; }

  virtual std::string GetKeySubConfig() const = 0;
  virtual std::string GetPrefsDateKey() const = 0;
  virtual std::string GetPrefsViewKey() const = 0;
  virtual std::string GetPrefsSkipKey() const = 0;

 protected:
  void OnStart() override;
  void OnDestroyed() override;

  std::optional<InterstitialConfig::InterstitialSubConfig> interstitialConfig_;

 private:
  void RestartPeriod(WallTime now);
  void Show();
  void Close();

  Inject<IStopAdsController> stopAdsController_;
  Inject<wrapper::IAdIsInterstitialReadyController> adIsInterstitialReadyController_;
  Inject<IInterstitialInfoPanel> canvasInterstitialInfoScript_;
  Inject<IAdsCoolDownChecker> adsCoolDownChecker_;
  bool isDestroy_ = false;
  Subject<Unit> showInterstitialCalled_;
  Subject<Unit> adsClosed_;
};

class CheckInterstitialAdsPreroll final : public CheckInterstitialAdsScript {
 public:
  void ReceiveInterstitialConfig(const InterstitialConfig& interConfig) override {
    interstitialConfig_ = interConfig.pad;
  }
  std::string GetKeySubConfig() const override { return "Preroll"; }
  std::string GetPrefsDateKey() const override { return "InterstitialPrerollDate"; }
  std::string GetPrefsViewKey() const override { return "InterstitialPrerollView"; }
  std::string GetPrefsSkipKey() const override { return "InterstitialPrerollSkip"; }
};

/// Decides as soon as its configuration comes, when the lobby is back from the table.
class CheckInterstitialAdsPostGame final : public CheckInterstitialAdsScript {
 public:
  void ReceiveInterstitialConfig(const InterstitialConfig& interConfig) override;
  std::string GetKeySubConfig() const override { return "Post Game"; }
  std::string GetPrefsDateKey() const override { return "InterstitialPostGameDate"; }
  std::string GetPrefsViewKey() const override { return "InterstitialPostGameView"; }
  std::string GetPrefsSkipKey() const override { return "InterstitialPostGameSkip"; }

 private:
  Inject<shell::ISceneUnloadedController> sceneUnloadedController_;
};

class CheckInterstitialAdsMessageCenter final : public CheckInterstitialAdsScript,
                                                public Implements<social::ICheckInterstitialAdsMessageCenter> {
 public:
  void CheckInterstialAds() override { CheckInterstitialAdsScript::CheckInterstialAds(); }
  void ReceiveInterstitialConfig(const InterstitialConfig& interConfig) override {
    interstitialConfig_ = interConfig.mcad;
  }
  std::string GetKeySubConfig() const override { return "Message Center"; }
  std::string GetPrefsDateKey() const override { return "InterstitialMessageCenterDate"; }
  std::string GetPrefsViewKey() const override { return "InterstitialMessageCenterView"; }
  std::string GetPrefsSkipKey() const override { return "InterstitialMessageCenterSkip"; }
};

/// The cool-down after a completed ad, which lasts over lobby visits, and the placements' configuration.
class InterstitialAdsController final : public AbstractController, public Implements<IAdsCoolDownChecker> {
 public:
  bool IsInterstitialCoolDownComplete() const override;

 private:
  /// The unscaled time of the last completed ad, one for the whole run: the cool-down is over until the first one.
  struct LastTimeAd {
    float time = std::numeric_limits<float>::lowest();
  };

  void InitializeController() override;
  void AdCompleted();

  Inject<wrapper::IAdRewardedResultStream<RewardedAdSourceType>> adRewardedResultStream_;
  Inject<wrapper::IAdInterstitialResultStream> adInterstitialResultStream_;
  Inject<IInterstitialConfigStream> interstitialConfigStream_;
  InjectAll<CheckInterstitialAdsScript> checkInterstitialAdsScripts_;
  float coolDown_ = 30;
  float& lastTimeAd_ = Global<LastTimeAd>().time;
};

}  // namespace zedivi::ads
