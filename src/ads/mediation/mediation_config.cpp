/*
 * Holds the mediation settings and drives the ad network with them. InitializeAds registers for
 * the start callback, fixes the limited mode and starts the network with its ad units; the
 * callback then starts the partners. Loads pass through the external partner when there is one,
 * and reach the network once it is done. Shows go straight to the network under a fresh hash.
 * Pending partner answers are cut off through life_, which ends with this object.
 */
#include "ads/mediation/mediation_config.h"

#include <stdexcept>

#include "ads/mediation/setting_keys.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/text.h"
#include "foundation/config/config_asset.h"

namespace zedivi::ads::mediation {

AppLovinConfig::AppLovinConfig(const AbstractConfigAsset& settings, sdk::IAdNetwork& network,
                               std::filesystem::path dataFolder)
    : network_(network), ceilingDataOptimizationDelegate_(network, std::move(dataFolder)) {
  Ios = {settings.GetString(kIosBannerAdUnitKey), settings.GetString(kIosInterstitialAdUnitKey),
         settings.GetString(kIosRewardedAdUnitKey)};
  Android = {settings.GetString(kBannerAdUnitKey), settings.GetString(kInterstitialAdUnitKey),
             settings.GetString(kRewardedAdUnitKey)};
  UseDeviceLimitations = settings.GetBoolean(kUseDeviceLimitationsKey);
  SdkKey = settings.GetString(kSdkKeyKey);
  AgeRestricted = settings.GetBoolean(kAgeRestrictedKey);
  DoNotSell = settings.GetBoolean(kDoNotSellKey);
  // Only the number 1 turns debug logging on; any other stored number gives NONE.
  LogLevel = settings.GetInt(kLogLevelKey) == 1 ? LogLevelEnum::DEBUG : LogLevelEnum::NONE;
}

AppLovinConfig::~AppLovinConfig() {
  // False until InitializeAds has registered this object, so a configuration that was never
  // started has nothing to remove.
  if (hearsStart_) network_.RemoveListener(*this);
  ceilingDataOptimizationDelegate_.Detach();
  life_.End();
}

void AppLovinConfig::InitializeAds(bool isLimitedDevice, const std::vector<std::string>& keywords) {
  // Registered before Initialize is called, so that the start callback cannot be missed. The
  // exchange keeps a second InitializeAds from adding the listener twice.
  if (!std::exchange(hearsStart_, true)) network_.AddListener(*this);
  ceilingDataOptimizationDelegate_.InitializeAds();
  SelectAdUnitIds();
  // Both have to hold: a limited request with the limitations switched off in the settings still
  // gives a full start. It is set before the ad units are collected, because the banner's unit is
  // left out on a limited device.
  LimitedDevice = isLimitedDevice && UseDeviceLimitations;
  if (LogLevel == LogLevelEnum::DEBUG) {
    LogError(
        "#AppLovinConfig# - Verbose logging is enabled by the configuration, but not for the adapter's own streams: "
        "their debug tap hands them to the stream library's debug operator only while NDEBUG is not defined, and "
        "that operator traces nothing");
  }
  sdk::NetworkStart start{.sdkKey = SdkKey,
                          .ageRestricted = AgeRestricted,
                          .doNotSell = DoNotSell,
                          .verboseLogging = LogLevel == LogLevelEnum::DEBUG};
  if (!LimitedDevice && !BannerAdUnit().empty()) start.adUnits.push_back(BannerAdUnit());
  if (!InterstitialAdUnit().empty()) start.adUnits.push_back(InterstitialAdUnit());
  if (!RewardedAdUnit().empty()) start.adUnits.push_back(RewardedAdUnit());
  network_.Initialize(start);
  network_.SetKeywords(keywords);
}

std::optional<bool> AppLovinConfig::IsConsentFormApplicable() {
  const auto geography = network_.Geography();
  // Empty means that the network does not know the geography yet, which UpdateConsent reports
  // differently from a known country outside GDPR.
  if (!geography) return std::nullopt;
  return *geography == sdk::ConsentGeography::Gdpr;
}

void AppLovinConfig::UpdateConsent() {
  const auto applicable = IsConsentFormApplicable();
  if (!applicable) return LogWarning("Cannot update consent, you must initialize the sdk first");
  if (!*applicable) return LogWarning("Cannot update consent for this user because he is not in a GDPR country");
  const Seconds now = TheHost().Now();
  // Drops a repeated request while an earlier one is unanswered and younger than the timeout. The
  // answer clears the mark, with or without an error, so the next request may then follow at once;
  // without an answer, the timeout lets it through.
  if (updateConsentLastRequest_ && now - *updateConsentLastRequest_ < UpdateConsentTimeout) return;
  updateConsentLastRequest_ = now;
  network_.ShowConsentFlow([this](std::optional<std::string> error) {
    updateConsentLastRequest_.reset();
    if (error) LogException(std::make_exception_ptr(std::runtime_error(fmt::format("Cmp Error {0}", *error))));
  });
}

void AppLovinConfig::ShowReport(sdk::NetworkReport report) {
  // Points at a string literal, so the callback may keep the bare pointer after this method has
  // returned.
  const char* name = report == sdk::NetworkReport::Creative ? "creative" : "mediation";
  network_.ShowReport(report, [name](sdk::ReportEnd end, const std::string& words) {
    switch (end) {
      case sdk::ReportEnd::Closed: return LogInfo("Ad {0} report closed", name);
      case sdk::ReportEnd::Cancelled: return LogInfo("Ad {0} report cancelled: {1}", name, words);
      case sdk::ReportEnd::Failed: return LogWarning("Ad {0} report failed: {1}", name, words);
      case sdk::ReportEnd::NotAvailable: return LogInfo("Ad {0} report not available: {1}", name, words);
    }
  });
}

void AppLovinConfig::InitializedCallback() {
  // Partners are started through the hand-over rather than inside the network's callback.
  handOver_.Send([this] { StartPartners(); });
}

void AppLovinConfig::StartPartners() {
  if (externalPartnerConfig) externalPartnerConfig->Init(LogLevel);
  // Runs from the last entry to the first and skips null ones: for A, null, C the order is C, then
  // A.
  for (auto each = PostInitExternalPartnerConfigs.rbegin(); each != PostInitExternalPartnerConfigs.rend(); ++each) {
    if (*each) (*each)->Init(*this, LogLevel);
  }
}

void AppLovinConfig::ThroughPartner(
    const std::function<void(ExternalPartnerConfig&, ExternalPartnerConfig::Done)>& request,
    std::function<void()> load) {
  if (!externalPartnerConfig) return load();
  // The partner may answer after this object is gone, and load holds a bare this. The token is a
  // separate copy that can still be checked then, so it must be tested before load runs.
  request(*externalPartnerConfig, [token = life_.Token(), load = std::move(load)] {
    if (!token.IsCancellationRequested()) load();
  });
}

void AppLovinConfig::LoadInterstitial() {
  // The unit is copied into both closures now, so the partner's request and the later network load
  // name the same one even if the answer takes a while.
  ThroughPartner(
      [unit = InterstitialAdUnit()](ExternalPartnerConfig& partner, ExternalPartnerConfig::Done done) {
        partner.RequestInterstitial(unit, std::move(done));
      },
      [this, unit = InterstitialAdUnit()] { network_.Load(sdk::NetworkFormat::Interstitial, unit); });
}

void AppLovinConfig::LoadRewarded() {
  ThroughPartner(
      [unit = RewardedAdUnit()](ExternalPartnerConfig& partner, ExternalPartnerConfig::Done done) {
        partner.RequestRewardedVideo(unit, std::move(done));
      },
      [this, unit = RewardedAdUnit()] { network_.Load(sdk::NetworkFormat::Rewarded, unit); });
}

void AppLovinConfig::LoadBanner(sdk::BannerPosition position, BannerFormat overrideSize) {
  // Matches InitializeAds, which does not announce the banner's unit on a limited device.
  if (LimitedDevice) return;
  ThroughPartner(
      [unit = BannerAdUnit(), overrideSize](ExternalPartnerConfig& partner, ExternalPartnerConfig::Done done) {
        partner.RequestBanner(unit, overrideSize, std::move(done));
      },
      [this, position, overrideSize] { CreateBanner(position, overrideSize); });
}

void AppLovinConfig::CreateBanner(sdk::BannerPosition position, BannerFormat overrideSize) {
  network_.CreateBanner(BannerAdUnit(), position);
  switch (overrideSize) {
    case BannerFormat::Format320X50: return network_.SetBannerWidth(BannerAdUnit(), 320);
    case BannerFormat::Format728X90: return network_.SetBannerWidth(BannerAdUnit(), 768);
    case BannerFormat::None: return;
  }
  throw std::out_of_range("overrideSize");
}

void AppLovinConfig::ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                      const std::string& hash) {
  network_.Show(sdk::NetworkFormat::Interstitial, adUnit, placement, hash);
}

std::string AppLovinConfig::ShowInterstitial(const std::string& placement) {
  // The same new hash goes to the network and back to the caller, who can tell this show from
  // others by it.
  std::string hash = GenerateHash();
  ShowInterstitial(InterstitialAdUnit(), placement, hash);
  return hash;
}

std::string AppLovinConfig::ShowRewarded(const std::string& placement) {
  std::string hash = GenerateHash();
  ShowRewarded(RewardedAdUnit(), placement, hash);
  return hash;
}

std::string AppLovinConfig::GenerateHash() { return NewGuid(); }

AdUnits AdUnits::FromConfig(const AppLovinConfig& config) {
  return {config.Android.BannerAdUnit, config.Android.InterstitialAdUnit, config.Android.RewardedAdUnit};
}

std::string AdUnits::ToString() const {
  return "BannerAdUnit: " + BannerAdUnit + ",InterstitialAdUnit: " + InterstitialAdUnit +
         ", RewardedAdUnit: " + RewardedAdUnit;
}

bool AppLovinConfig::IsInterstitialReady(const std::string& adUnit) {
  return network_.IsReady(sdk::NetworkFormat::Interstitial, adUnit);
}

void AppLovinConfig::ShowRewarded(const std::string& adUnit, const std::string& placement, const std::string& hash) {
  network_.Show(sdk::NetworkFormat::Rewarded, adUnit, placement, hash);
}

bool AppLovinConfig::IsRewardedReady(const std::string& adUnit) {
  return network_.IsReady(sdk::NetworkFormat::Rewarded, adUnit);
}

std::string AppLovinConfig::CustomUserId(const std::string& userId, const std::string& adId) {
  if (userId.empty() && adId.empty()) return {};
  std::string text;
  if (!userId.empty()) text = ToHex(Sha256(AsBytes(userId)));
  // The separator is written even when one id is missing, so its place tells which one is there. A
  // user id alone gives 64 hex digits and the separator, an ad id alone gives the separator and 64
  // digits; with neither, the text is empty and has no separator.
  text += CustomDataSeparator;
  if (!adId.empty()) text += ToHex(Sha256(AsBytes(adId)));
  return text;
}

void AppLovinConfig::SetIds(const std::string& userId, const std::string& adId) {
  // Both ids travel in one text that replaces the user id as a whole, so a change of either needs
  // the current value of the other.
  network_.SetUserId(CustomUserId(userId, adId));
}

}  // namespace zedivi::ads::mediation
