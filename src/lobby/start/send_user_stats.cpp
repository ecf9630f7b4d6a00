/*
 * Fetches the current user's profile when online and passes its play count to both analytics kits.
 */
#include "lobby/start/send_user_stats.h"

#include "analytics/kits/attribution.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"
#include "users/player_profile.h"

namespace zedivi::lobby {

void SendUserStatsScript::GetCurrentUserStats() {
  if (config->GetBoolean(kOnlineModeKey)) HandleReceiveUserStats().Forget(*this);
}

Task<> SendUserStatsScript::HandleReceiveUserStats() {
  const auto profile =
      (co_await webservice_->GetUserProfile(config->GetString(PersistentData::UidKey), Token())).LogIfException();
  // The call itself can fail, or succeed with a profile that carries an error. The first test
  // guards the reading of the value, and in both cases neither kit is told anything.
  if (profile.IsErr() || profile.Value().Error) co_return;
  const int played = profile.Value().PlayerStats.NbPlays;
  analytics::SendUserStatsToAdjustScript::SendAchievements(played, *config);
  analytics::SendUserStatsToFirebaseScripts::SendAchievements(played);
}

}  // namespace zedivi::lobby
