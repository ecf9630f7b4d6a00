#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zedivi::sdk {

enum class WaterfallLoadState { NotAttempted = 0, Loaded = 1, FailedToLoad = 2 };

/// The networks that the mediation tried for one load.
struct NetworkWaterfall {
  std::string name;
  std::string testName;
  int64_t latencyMillis = 0;
  std::vector<WaterfallLoadState> responses;
};

/// What the ad network reports of one ad.
struct NetworkAd {
  std::string adUnit;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
  /// What this one impression earned, in US dollars.
  double revenue = 0;
  std::string revenuePrecision;
  /// The networks that the mediation tried for the load that gave this ad.
  std::optional<NetworkWaterfall> waterfall;
};

/// What a rewarded ad gives the player once watched.
struct NetworkReward {
  int amount = 0;
  std::string label;
};

struct NetworkError {
  std::string message;
  std::string loadFailureDetails;
  int code = 0;
  std::optional<NetworkWaterfall> waterfall;
};

enum class ConsentGeography { Unknown = 0, Gdpr = 1, Other = 2 };

/// The network's start: the account's key, the privacy flags and the ad units to announce.
struct NetworkStart {
  std::string sdkKey;
  bool ageRestricted = false;
  bool doNotSell = true;
  bool verboseLogging = false;
  std::vector<std::string> adUnits;
};

enum class NetworkFormat { Interstitial, Rewarded, Banner, MRec };

/// The network's own inspection screens: of the creatives shown, and of the mediation.
enum class NetworkReport { Creative, Mediation };

/// How an inspection screen ended: closed after showing, closed before it had shown, failed to open, or absent from
/// this device.
enum class ReportEnd { Closed, Cancelled, Failed, NotAvailable };

/// Hears the network. Its callbacks may come from any thread: a listener hands them over to the main thread itself.
struct IAdNetworkListener {
  virtual ~IAdNetworkListener() = default;
  virtual void OnInitialized() {}
  virtual void OnLoaded(NetworkFormat, const NetworkAd&) {}
  virtual void OnLoadFailed(NetworkFormat, const std::string& adUnit, const NetworkError&) {}
  virtual void OnDisplayed(NetworkFormat, const NetworkAd&) {}
  virtual void OnDisplayFailed(NetworkFormat, const NetworkAd&, const NetworkError&) {}
  virtual void OnHidden(NetworkFormat, const NetworkAd&) {}
  virtual void OnClicked(NetworkFormat, const NetworkAd&) {}
  virtual void OnRewarded(const NetworkAd&, const NetworkReward&) {}
  virtual void OnRevenuePaid(NetworkFormat, const NetworkAd&) {}
};

/// The network's own places for a banner.
enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

/// The ad mediation network: its start, the loads and shows of interstitials and rewarded videos, the banner, the
/// per-unit extra parameters and the consent flow. Every call is made on the main thread.
class IAdNetwork {
 public:
  /// A computer has no ad network: it never starts, has nothing loaded, and fails every show.
  static std::shared_ptr<IAdNetwork> Desktop();
  virtual ~IAdNetwork() = default;

  /// A listener added is heard until it is removed; several may hear the same callback.
  virtual void AddListener(IAdNetworkListener& listener) = 0;
  virtual void RemoveListener(IAdNetworkListener& listener) = 0;

  virtual void Initialize(const NetworkStart& start) = 0;
  virtual bool IsInitialized() = 0;
  /// Known once the network has started.
  virtual std::optional<ConsentGeography> Geography() = 0;
  /// Calls `done` with an error text, or with nothing once the flow has ended.
  virtual void ShowConsentFlow(std::function<void(std::optional<std::string>)> done) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetKeywords(const std::vector<std::string>& keywords) = 0;

  virtual void Load(NetworkFormat format, const std::string& adUnit) = 0;
  virtual bool IsReady(NetworkFormat format, const std::string& adUnit) = 0;
  /// `customData` goes with the impression: the game's identifier of the show.
  virtual void Show(NetworkFormat format, const std::string& adUnit, const std::string& placement,
                    const std::string& customData) = 0;
  virtual void SetExtraParameter(NetworkFormat format, const std::string& adUnit, const std::string& key,
                                 const std::string& value) = 0;

  virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
  virtual void SetBannerWidth(const std::string& adUnit, float width) = 0;
  virtual void ShowBanner(const std::string& adUnit) = 0;
  virtual void HideBanner(const std::string& adUnit) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnit, std::array<float, 4> color) = 0;
  virtual void UpdateBannerPosition(const std::string& adUnit, BannerPosition position) = 0;
  virtual void SetBannerAutoRefresh(const std::string& adUnit, bool enabled) = 0;
  /// Opens an inspection screen; `done` hears how it ended, with the network's words, and may never be called.
  virtual void ShowReport(NetworkReport report, std::function<void(ReportEnd, const std::string&)> done) = 0;
  virtual bool IsTablet() = 0;
  virtual float AdaptiveBannerHeight(float width) = 0;
};

}  // namespace zedivi::sdk
