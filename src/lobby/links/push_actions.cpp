#include "lobby/links/push_actions.h"

#include <charconv>

#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "lobby/start/lobby_logic_script.h"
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

void StartGameWhenPushInvitationWasClickedScript::TryToStartGameWhenPushInvitationWasClicked(
    const web::PushTaveloDataBase& data) {
  LogDebug("Checking If Push Notification was a game invite");
  if (!Config->GetBoolean(OnlineModeKey) || data.Action() != "GameInvitation") return;
  if (data.NbNotif > 1) return openFriendInvitationPanel.Invoke();
  const auto* invitation = dynamic_cast<const web::PushTaveloData<web::StartNotificationRoom>*>(&data);
  if (!invitation) {
    return LogError("Notification {} should hold a StartNotificationRoom, not {}", data.Action(),
                    TypeName(typeid(data)));
  }
  const std::string& roomTypeId = invitation->Start.RoomTypeId();
  int configId = 0;
  const auto [end, error] = std::from_chars(roomTypeId.data(), roomTypeId.data() + roomTypeId.size(), configId);
  if (error != std::errc() || end != roomTypeId.data() + roomTypeId.size()) {
    return LogError("A game invitation's room configuration is no number: \"{0}\"", roomTypeId);
  }
  LogDebug("Trying to match a room config following push notification info : {0}", configId);
  if (!lobbyScript || lobbyScript->RoomConfigs.empty()) {
    return LogError("ERROR : lobbyScript.RoomConfigs was null when trying to StartGameWhenPushInvitationWasClicked");
  }
  const auto& rooms = lobbyScript->RoomConfigs;
  const auto room = std::ranges::find(rooms, configId, &protocol::GameRoomConfig5::RoomConfigId);
  if (room == rooms.end()) return LogError("No room configuration {0} for a game invitation", configId);
  lobbyScript->OnSetSeletectedRoomConfig(*room, 0);
  LogDebug("Trying to join a room following push notification : {0}", invitation->Start.RoomId());
  OnGameInvitationAccepted.Invoke(invitation->Start.RoomId());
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
