/*
 * Each handler here receives a notification's data and drops it unless online mode is set and the
 * action is its own, so one notification sets off at most one kind of response. The five simple
 * features share one template and only raise an event. The invitation and the challenge also need
 * the typed `Start` record, which they reach by a downcast. An invitation then selects its room
 * configuration in the lobby script and passes on the room's id, while a challenge waits for the
 * web service and ends in a popup.
 */
#include "lobby/links/push_actions.h"

#include <charconv>

#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "lobby/start/lobby_logic_script.h"

namespace zedivi::lobby {

template <const PushFeature& kFeature>
void PushFeatureOpener<kFeature>::Open(const web::PushTaveloDataBase& data, const Event<>& opened) const {
  // Logged ahead of the tests, so the line also appears offline and for notifications of another
  // kind.
  kFeature.checkInEveryBuild ? LogInfo("{}", kFeature.checkLine) : LogDebug("{}", kFeature.checkLine);
  if (!Config->GetBoolean(OnlineModeKey) || data.Action() != kFeature.action) return;
  LogDebug("{}", kFeature.receivedLine);
  opened.Invoke();
}

// The template's body stands in this file alone, so each feature that the header derives from
// needs its instantiation here, or the link fails.
template class PushFeatureOpener<kDailyBonusPush>;
template class PushFeatureOpener<kFreeGiftPush>;
template class PushFeatureOpener<kFriendRequestPush>;
template class PushFeatureOpener<kMessageCenterPush>;
template class PushFeatureOpener<kWheelOfFortunePush>;

void StartGameWhenPushInvitationWasClickedScript::TryToStartGameWhenPushInvitationWasClicked(
    const web::PushTaveloDataBase& data) {
  LogDebug("Checking If Push Notification was a game invite");
  if (!Config->GetBoolean(OnlineModeKey) || data.Action() != "GameInvitation") return;
  // Tested before the downcast, so a grouped notification needs no room of its own: with `NbNotif`
  // 2 the panel opens, with 1 the room is looked up.
  if (data.NbNotif > 1) return openFriendInvitationPanel.Invoke();
  const auto* invitation = dynamic_cast<const web::PushTaveloData<web::StartNotificationRoom>*>(&data);
  if (!invitation) {
    return LogError("Notification {} should hold a StartNotificationRoom, not {}", data.Action(),
                    TypeName(typeid(data)));
  }
  const std::string& roomTypeId = invitation->Start.RoomTypeId();
  int configId = 0;
  const auto [end, error] = std::from_chars(roomTypeId.data(), roomTypeId.data() + roomTypeId.size(), configId);
  // `from_chars` stops at the first character that is no digit and reports no error: "12a" gives
  // 12 with `end` at the "a". Only the second test refuses that; the first catches empty text and
  // overflow.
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

// The id is taken by value, so the coroutine keeps its own copy across the wait.
Task<> CheckForDudeRivokedWhenPushNotificationWasClickedScript::HandleDudeRivok(std::string duderivoId) {
  const auto claim = co_await webservice_->GetDuderivoResult(duderivoId, Token());
  // A failed call ends here without a popup.
  if (claim.IsErr()) co_return;
  if (const auto answer = ReadClaimAnswer(claim.Value())) {
    const auto status = static_cast<social::DuderivokStatus>(answer->Status);
    showPopup.Invoke(Apply(ResultOfChallenge(status, "Duderivok notification Status not recognized !"), *answer));
  }
}

}  // namespace zedivi::lobby
