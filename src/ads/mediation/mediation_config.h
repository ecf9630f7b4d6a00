#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/contracts/network_services.h"
#include "ads/mediation/ceilings.h"
#include "engine/core/hand_over.h"
#include "engine/core/time.h"
#include "sdk/ad_network.h"

namespace zedivi::inline foundation {
class AbstractConfigAsset;
}

namespace zedivi::ads::mediation {

/// The identifiers of the three ad units; an empty one leaves its format unused.
struct AdUnitConfig {
  std::string BannerAdUnit;
  std::string InterstitialAdUnit;
  std::string RewardedAdUnit;
};

/// The three ad units of the settings, whether or not the network has started.
struct AdUnits {
  std::string BannerAdUnit;
  std::string InterstitialAdUnit;
  std::string RewardedAdUnit;

  static AdUnits FromConfig(const class AppLovinConfig& config);
  std::string ToString() const;
};

enum class LogLevelEnum { NONE = 0, DEBUG = 1 };
enum class BannerFormat { Format320X50 = 0, Format728X90 = 1, None = 2 };

/// A partner network that must prepare itself before the network loads an ad. Each request calls `onDone`, on the
/// main thread, once the network may load; until it does, nothing of that format is loaded. By default it calls it at
/// once.
class ExternalPartnerConfig {
 public:
  using Done = std::function<void()>;

  virtual ~ExternalPartnerConfig() = default;
  virtual void Init(LogLevelEnum) {}
  virtual void RequestBanner(const std::string& /*adUnit*/, BannerFormat /*overrideSize*/, Done onDone) { onDone(); }
  virtual void RequestInterstitial(const std::string& /*adUnit*/, Done onDone) { onDone(); }
  virtual void RequestRewardedVideo(const std::string& /*adUnit*/, Done onDone) { onDone(); }
};

/// A partner network that starts once the network has.
class PostInitExternalPartnerConfig {
 public:
  virtual ~PostInitExternalPartnerConfig() = default;
  virtual void Init(class AppLovinConfig&, LogLevelEnum) {}
};

/// The ad network's settings, and the one way through which the adapter starts it, loads, shows and asks of it.
class AppLovinConfig final : sdk::IAdNetworkListener {
 public:
  static constexpr char CustomDataSeparator[] = "_-_";
  static constexpr Seconds UpdateConsentTimeout{10};

  /// Read from the settings.
  AppLovinConfig(const AbstractConfigAsset& settings, sdk::IAdNetwork& network, std::filesystem::path dataFolder);
  /// No longer hears the network's start.
  ~AppLovinConfig() override;
  AppLovinConfig(const AppLovinConfig&) = delete;
  AppLovinConfig& operator=(const AppLovinConfig&) = delete;

  /// The other platform's units, never taken by this game.
  AdUnitConfig Ios;
  /// The units that this game takes once the network starts.
  AdUnitConfig Android;
  bool UseDeviceLimitations = false;
  std::string SdkKey;
  bool AgeRestricted = false;
  bool DoNotSell = true;
  LogLevelEnum LogLevel = LogLevelEnum::NONE;
  /// In force once the network has been started in the mode for weak devices.
  bool LimitedDevice = false;
  /// Asked before every load, and started once the network has; none by default.
  std::shared_ptr<ExternalPartnerConfig> externalPartnerConfig;
  /// Started once the network has, from the last to the first.
  std::vector<std::shared_ptr<PostInitExternalPartnerConfig>> PostInitExternalPartnerConfigs;

  /// Empty until the network has been started.
  const std::string& BannerAdUnit() const { return actualConfig_.BannerAdUnit; }
  const std::string& InterstitialAdUnit() const { return actualConfig_.InterstitialAdUnit; }
  const std::string& RewardedAdUnit() const { return actualConfig_.RewardedAdUnit; }

  /// The settings' units become the ones in use.
  void SelectAdUnitIds() { actualConfig_ = Android; }
  /// Starts the network; its start then starts the partners (`InitializedCallback`).
  void InitializeAds(bool isLimitedDevice, const std::vector<std::string>& keywords);
  /// The network has started, on whatever thread: the partners start on the main thread.
  void InitializedCallback();
  /// Unknown until the network has started.
  std::optional<bool> IsConsentFormApplicable();
  void UpdateConsent();
  void ShowCreativeReport() { ShowReport(sdk::NetworkReport::Creative); }
  void ShowSdkReport() { ShowReport(sdk::NetworkReport::Mediation); }

  /// Each load goes through the partner, when there is one at the time of the call.
  void LoadInterstitial();
  void LoadRewarded();
  /// Nothing on a limited device, not even the partner's request.
  void LoadBanner(sdk::BannerPosition position, BannerFormat overrideSize);
  /// Shows the interstitial of the unit in use under a new hash, which it gives.
  std::string ShowInterstitial(const std::string& placement);
  void ShowInterstitial(const std::string& adUnit, const std::string& placement, const std::string& hash);
  bool IsInterstitialReady() { return IsInterstitialReady(InterstitialAdUnit()); }
  bool IsInterstitialReady(const std::string& adUnit);
  std::string ShowRewarded(const std::string& placement);
  void ShowRewarded(const std::string& adUnit, const std::string& placement, const std::string& hash);
  bool IsRewardedReady() { return IsRewardedReady(RewardedAdUnit()); }
  bool IsRewardedReady(const std::string& adUnit);
  // Without an ad unit, the banner's in use. None of them looks at the limited mode.
  void ShowBanner() { ShowBanner(BannerAdUnit()); }
  void ShowBanner(const std::string& adUnit) { network_.ShowBanner(adUnit); }
  void HideBanner() { HideBanner(BannerAdUnit()); }
  void HideBanner(const std::string& adUnit) { network_.HideBanner(adUnit); }
  void SetBannerBackgroundColor(banner::Color color) { SetBannerBackgroundColor(BannerAdUnit(), color); }
  void SetBannerBackgroundColor(const std::string& adUnit, banner::Color color) {
    network_.SetBannerBackgroundColor(adUnit, color);
  }
  void UpdateBannerPosition(sdk::BannerPosition position) { UpdateBannerPosition(BannerAdUnit(), position); }
  void UpdateBannerPosition(const std::string& adUnit, sdk::BannerPosition position) {
    network_.UpdateBannerPosition(adUnit, position);
  }
  void StartBannerAutoRefresh() { StartBannerAutoRefresh(BannerAdUnit()); }
  void StartBannerAutoRefresh(const std::string& adUnit) { network_.SetBannerAutoRefresh(adUnit, true); }
  void StopBannerAutoRefresh() { StopBannerAutoRefresh(BannerAdUnit()); }
  void StopBannerAutoRefresh(const std::string& adUnit) { network_.SetBannerAutoRefresh(adUnit, false); }

  /// A new random identifier of a show, 36 lower-case characters in groups of 8, 4, 4, 4 and 12.
  static std::string GenerateHash();
  /// The network's user id: the SHA-256 of the user id in hexadecimal, "_-_", then that of the advertising id.
  static std::string CustomUserId(const std::string& userId, const std::string& adId);
  void SetIds(const std::string& userId, const std::string& adId);
  void SetKeywords(const std::vector<std::string>& keywords) { network_.SetKeywords(keywords); }

  sdk::IAdNetwork& Network() const { return network_; }

 private:
  void OnInitialized() override { InitializedCallback(); }
  void StartPartners();
  void ShowReport(sdk::NetworkReport report);
  /// `load` now, or once the partner lets it, unless the settings have gone by then.
  void ThroughPartner(const std::function<void(ExternalPartnerConfig&, ExternalPartnerConfig::Done)>& request,
                      std::function<void()> load);
  void CreateBanner(sdk::BannerPosition position, BannerFormat overrideSize);

  sdk::IAdNetwork& network_;
  AdUnitConfig actualConfig_;
  std::optional<Seconds> updateConsentLastRequest_;
  CeilingDataOptimizationDelegate ceilingDataOptimizationDelegate_;
  bool hearsStart_ = false;
  Lifetime life_;
  HandOver handOver_{life_};
};

}  // namespace zedivi::ads::mediation
