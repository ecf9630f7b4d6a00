#include "lobby/links/push_actions.h"

#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "webservice/webservice.h"

namespace zedivi::lobby {

void PushFeatureOpenerScript::CheckPushNotification(const web::PushTaveloDataBase& data) const {
  struct Feature {
    const char *action, *name, *received;
    const Event<>& opened;
  };
  const Feature features[] = {
      {"DailyBonus", "daily bonus", "DailyBonusReceived", OnAppOpenedWithDailyBonus},
      {"FreeGift", "free gift", "FreeGiftReceived", OnAppOpenedWithFreeGift},
      {"InviteFriend", "friend request", "InviteFriend received", onAppOpenedWithFriendRequest},
      {"MessageCenter", "message center request", "MessageCenter request", OnAppOpenedMessageCenter},
      {"FreeWheelOfFortune", "wheel of fortune", "WheelOfFortuneReceived", OnAppOpenedWithWheelOfFortune}};
  for (const Feature& feature : features) {
    LogInfo("Checking If Push Notification was a {}", feature.name);
    if (!config->GetBoolean(kOnlineModeKey) || data.Action() != feature.action) continue;
    LogDebug("{}", feature.received);
    feature.opened.Invoke();
  }
}

void CheckForDudeRivokedWhenPushNotificationWasClickedScript::CheckForDudeRivokedWhenPushNotificationWasClicked(
    const web::PushTaveloDataBase& data) {
  if (!config->GetBoolean(kOnlineModeKey) || data.Action() != "Duderivo") return;
  LogDebug("Duderivok notification received");
  const auto* challenge = dynamic_cast<const web::PushTaveloData<web::StartNotificationDudeRivok>*>(&data);
  if (!challenge) {
    return LogError("Notification {} should hold a StartNotificationDudeRivok, not {}", data.Action(),
                    typeid(data).name());
  }
  HandleDudeRivok(challenge->Start.DudeRivoId()).Forget(*this);
}

Task<> CheckForDudeRivokedWhenPushNotificationWasClickedScript::HandleDudeRivok(std::string duderivoId) {
  const auto text = co_await webservice_->GetDuderivoResult(duderivoId, Token());
  if (text.IsErr()) co_return;
  if (const auto answer = ReadClaimAnswer(text.Value())) {
    showPopup.Invoke(Apply(ResultOfClaim(ClaimKind::Challenge, answer->Status, "Duderivok notification"), *answer));
  }
}

}  // namespace zedivi::lobby
