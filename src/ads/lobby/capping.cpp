/*
 * Decides whether a placement asks for an interstitial or goes on without one, with its counters
 * kept in the preferences. OnStart opens or renews the counting period; CheckInterstialAds then
 * weighs configuration, ad readiness, cool-down and counters, and ends in Show or Close, which
 * emit on separate subjects. InterstitialAdsController passes the configuration on to the
 * placements and holds the time of the last completed ad, which they share.
 */
#include "ads/lobby/capping.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "foundation/session/const.h"

namespace zedivi::ads {
namespace {

constexpr auto kPeriod = std::chrono::hours(24);

}  // namespace

std::string FormatPeriodDate(WallTime time) {
  // Whole seconds only: a finer time would print a fraction after the seconds, which
  // ParsePeriodDate rejects.
  return fmt::format("{:%m/%d/%Y %H:%M:%S}", std::chrono::floor<std::chrono::seconds>(time));
}

std::optional<WallTime> ParsePeriodDate(const std::string& text) {
  // "MM/DD/YYYY hh:mm:ss", each field a decimal number followed by its separator, and nothing after the seconds.
  const char* at = text.data();
  const char* const end = at + text.size();
  // Reads one number at the shared position `at` and steps past its separator; separator 0 demands
  // the end of the text instead. The calls must therefore follow the order of the text.
  const auto field = [&](int& value, char separator) {
    const auto [after, error] = std::from_chars(at, end, value);
    if (error != std::errc{} || value < 0) return false;
    at = after;
    if (separator == 0) return at == end;
    if (at == end || *at != separator) return false;
    ++at;
    return true;
  };
  int month = 0, day = 0, year = 0, hours = 0, minutes = 0, seconds = 0;
  if (!field(month, '/') || !field(day, '/') || !field(year, ' ') || !field(hours, ':') || !field(minutes, ':') ||
      !field(seconds, 0)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() turns down dates such as 02/30/2024, which the field reader lets through.
  if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  return std::chrono::sys_days(date) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
         std::chrono::seconds(seconds);
}

void CheckInterstitialAdsScript::OnStart() {
  const WallTime now = UtcNow();
  auto& prefs = Prefs();
  if (!prefs.Has(GetPrefsDateKey())) {
    RestartPeriod(now);
  } else {
    const auto since = ParsePeriodDate(prefs.GetString(GetPrefsDateKey()));
    // A date that does not parse counts as no time passed.
    if (since && now - *since >= kPeriod) RestartPeriod(now);
  }
  prefs.Save();
}

void CheckInterstitialAdsScript::RestartPeriod(WallTime now) {
  auto& prefs = Prefs();
  prefs.SetString(GetPrefsDateKey(), FormatPeriodDate(now));
  prefs.SetInt(GetPrefsViewKey(), 0);
  prefs.SetInt(GetPrefsSkipKey(), 0);
}

void CheckInterstitialAdsScript::OnDestroyed() {
  showInterstitialCalled_.Dispose();
  adsClosed_.Dispose();
  // From here on the check, Show and Close return early, so nothing is emitted on the disposed
  // subjects.
  isDestroy_ = true;
}

void CheckInterstitialAdsScript::CheckInterstialAds() {
  if (isDestroy_) return;
  if (!interstitialConfig_ || stopAdsController_->StopAds() ||
      !adIsInterstitialReadyController_->IsInterstitialReady().Value() ||
      !adsCoolDownChecker_->IsInterstitialCoolDownComplete()) {
    return Close();
  }
  auto& prefs = Prefs();
  const int views = prefs.GetInt(GetPrefsViewKey());
  if (views >= interstitialConfig_->MaxCount) return Close();
  int skip = prefs.GetInt(GetPrefsSkipKey());
  // With SkipCount 2 the stored value runs 0, 1, 2, 3: 0 goes on to the ad, 1 and 2 close, and 3
  // exceeds 2 and wraps to 0. Each ad is thus followed by two skips.
  if (skip > interstitialConfig_->SkipCount) skip = 0;
  prefs.SetInt(GetPrefsSkipKey(), skip + 1);
  prefs.Save();
  if (skip != 0) return Close();
  if (!interstitialConfig_->InfoPopup) return Show();
  // The skip counter has already moved on, but the view is counted only when the panel calls back.
  canvasInterstitialInfoScript_->ShowInterstitialInfos([this] { Show(); });
}

void CheckInterstitialAdsScript::Show() {
  if (isDestroy_) return;
  auto& prefs = Prefs();
  prefs.SetInt(GetPrefsViewKey(), prefs.GetInt(GetPrefsViewKey()) + 1);
  prefs.Save();
  LogDebug("{0}: interstitial shown", GetKeySubConfig());
  showInterstitialCalled_.OnNext();
}

void CheckInterstitialAdsScript::Close() {
  if (isDestroy_) return;
  LogDebug("{0}: no interstitial", GetKeySubConfig());
  canvasInterstitialInfoScript_->AskCloseInterstitialInfo();
  adsClosed_.OnNext();
}

void CheckInterstitialAdsPostGame::ReceiveInterstitialConfig(const InterstitialConfig& interConfig) {
  // Stored before the check, which closes the placement when it has no configuration.
  interstitialConfig_ = interConfig.egad;
  if (sceneUnloadedController_->LastSceneUnloaded() == Const::LevelInGame) CheckInterstialAds();
}

bool InterstitialAdsController::IsInterstitialCoolDownComplete() const {
  // The comparison is strict: with a cool-down of 30 and an ad completed at 100, it is over just
  // after 130.
  return coolDown_ < UnscaledTime().count() - lastTimeAd_;
}

void InterstitialAdsController::AdCompleted() { lastTimeAd_ = static_cast<float>(UnscaledTime().count()); }

void InterstitialAdsController::InitializeController() {
  adRewardedResultStream_->Subscribe(*this, [this](const wrapper::AdRewardedResult<RewardedAdSourceType>& result) {
    if (result.ResultType == wrapper::AdRewardedResultType::Completed) AdCompleted();
  });
  adInterstitialResultStream_->Subscribe(*this, [this](wrapper::AdInterstitialResultType result) {
    if (result == wrapper::AdInterstitialResultType::Completed) AdCompleted();
  });
  interstitialConfigStream_->Subscribe(*this, [this](const InterstitialConfig& config) {
    // Set before the loop, because the post-game placement may decide during its call and reads
    // this cool-down.
    coolDown_ = static_cast<float>(config.CoolDown);
    for (auto* script : checkInterstitialAdsScripts_.Get()) script->ReceiveInterstitialConfig(config);
  });
}

}  // namespace zedivi::ads
