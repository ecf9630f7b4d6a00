/*
 * Reports installs, purchases and play milestones to the attribution kit, and a finer set of
 * milestones to the push kit. Startup runs at the end of a frame: it settles on one kit object,
 * reads the token and secrets from the config, starts the kit and tracks the load. The milestone
 * senders share no state with startup, but both rely on the preferences to remember what was
 * already sent.
 */
#include "analytics/kits/attribution.h"

#include <fmt/ranges.h>

#include "analytics/kits/push_handler.h"
#include "analytics/setting_keys.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "sdk/attribution.h"
#include "sdk/kits.h"
#include "sdk/push.h"

namespace zedivi::analytics {

void AdjustInitializationController::InitializeController() {
  Hold(AtNext(Phase::EndOfFrame, [this] { Start(); }));
}

namespace {

/// The kit's object that the process started with, kept across scene loads.
Ref<sdk::AttributionObject> keptAttributionObject;

}  // namespace

void AdjustInitializationController::Start() const {
  // The persistent root is searched first, so on a later load the kept object comes ahead of the
  // one the new scene brought, and it is the one whose manual start is checked.
  std::vector<sdk::AttributionObject*> found = Scenes().PersistentRoot().GetAllInChildren<sdk::AttributionObject>();
  if (const Node* root = Scenes().Root()) {
    std::ranges::copy(root->GetAllInChildren<sdk::AttributionObject>(), std::back_inserter(found));
  }
  if (found.empty() || !found.front()->startManually) {
    return LogError("The scene needs one object of the attribution kit, set to wait for a manual start");
  }
  // Two objects are an error only while none is kept. Afterwards a second one is expected, and the
  // loop below removes it.
  if (!keptAttributionObject.Get() && found.size() > 1) {
    return LogError("Only one object of the attribution kit may be in the scene");
  }
  if (!keptAttributionObject.Get()) {
    keptAttributionObject = found.front();
    keptAttributionObject->GetNode().SetParent(Scenes().PersistentRoot());
  }
  // The loading scene brings its own object each time it is loaded again, after a change of language for instance.
  for (sdk::AttributionObject* object : found) {
    if (object == keptAttributionObject.Get()) continue;
    LogWarning("{}: only one object of the attribution kit may exist", object->GetNode().Name().View());
    object->GetNode().Destroy();
  }

  // A secret that is not an integer throws while the arguments are being built, so the kit is
  // never started with part of its secrets. The part "Long1" reads the key
  // "Adjust_App_Secret_Long1_Android".
  const auto secret = [this](std::string_view part) {
    const auto key = fmt::format("Adjust_App_Secret_{}_Android", part);
    const auto number = ParseInt64(config_->GetString(key));
    if (!number) throw std::invalid_argument(key + " is not an integer");
    return *number;
  };
  auto& kit = sdk::Kit<sdk::IAttribution>();
  kit.Start({.appToken = config_->GetString(analytics::kAdjustAppTokenAndroidKey),
             .sandbox = kDebugBuild,
             .appSecret = {secret("Id"), secret("Long1"), secret("Long2"), secret("Long3"), secret("Long4")}});
  kit.TrackEvent(config_->GetString(analytics::kAdjustEventFirstLoadAndroidKey), {});
}

void AdjustTackEventsService::TrackEventCoins(const CoinsTransaction& transactionParameters) {
  // A float holds about seven significant digits, so a large price is rounded: 1234567.89 is sent
  // as 1234567.875.
  sdk::Kit<sdk::IAttribution>().TrackEvent(
      config_->GetString(analytics::kAdjustCoinsEventAndroidKey),
      sdk::Revenue{static_cast<float>(transactionParameters.localizedPrice), transactionParameters.isoCurrencyCode});
}

void SendUserStatsToAdjustScript::SendAchievements(int gamesPlayed, const AbstractConfigAsset& config) {
  for (const int milestone : {1, 5, 10, 15, 20, 25, 30, 35, 40, 100, 250, 500, 1000, 1500, 2500, 5000}) {
    const auto sentKey = fmt::format("Adjust_Analytics_AchievedLevel_{}", milestone);
    // With 12 games and nothing marked, 1, 5 and 10 are sent in one call. The next call finds
    // their marks and skips them.
    if (milestone > gamesPlayed || Prefs().Has(sentKey)) continue;
    // The key is singular for the first milestone only: "Adjust_Level_1game_Android", then
    // "Adjust_Level_5games_Android".
    const auto tokenKey = fmt::format("Adjust_Level_{0}game{1}_Android", milestone, milestone == 1 ? "" : "s");
    sdk::Kit<sdk::IAttribution>().TrackEvent(config.GetString(tokenKey), {});
    Prefs().SetInt(sentKey, 1);
  }
  Prefs().Save();
}

void SendUserStatsToFirebaseScripts::SendAchievements(int gamesPlayed) {
  constexpr char kLoggedKey[] = "firebase_ua_game_completed";
  if (!FirebaseHandlerScript::IsFirebaseInit()) return LogDebug("The push kit is not ready: milestones are put off");

  std::vector<int> logged;
  // The sent milestones are kept as one text such as "1;2;3". Pieces that are not numbers are
  // dropped, and so vanish when the list is written back.
  for (const auto& piece : Split(Prefs().GetString(kLoggedKey), ';')) {
    if (const auto milestone = ParseInt(piece)) logged.push_back(*milestone);
  }
  // Steps by 1 up to 10, by 10 up to 250 and by 50 up to 500. For 35 games it visits 1 to 10, 20
  // and 30; for zero games, none.
  for (int n = 1; n <= std::min(gamesPlayed, 500); n += n < 10 ? 1 : n < 250 ? 10 : 50) {
    if (std::ranges::count(logged, n) > 0) continue;
    sdk::Kit<sdk::IPushSuite>().LogEvent(fmt::format("ua_game_completed_{0}", n), {});
    logged.push_back(n);
  }
  Prefs().SetString(kLoggedKey, fmt::format("{}", fmt::join(logged, ";")));
  Prefs().Save();
}

}  // namespace zedivi::analytics
