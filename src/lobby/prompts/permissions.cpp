/*
 * Runs two flows that show the game's own explanation before the system's permission dialog. The
 * push flow awaits the popup's answer and stores it per player in the preferences; after a
 * refusal, a counter there uses up a configured number of checks before the next question. The
 * Android flow keeps a continuation and releases it when nothing needs asking, when the player
 * refuses, or when focus returns after the system was asked.
 */
#include "lobby/prompts/permissions.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"
#include "sdk/kits.h"
#include "sdk/prompts.h"

namespace zedivi::lobby {
namespace {

sdk::IPermissions& System() { return sdk::Kit<sdk::IPermissions>(); }

// Saves at once, so an answer survives even if the app is closed while the system's dialog is up.
void Store(const std::string& key, int value) {
  Prefs().SetInt(key, value);
  Prefs().Save();
}

}  // namespace

void CheckPushNotificationPermissionScript::OnEnabled() {
  if (onEnableCheck) CheckPushNotificationPermission();
}

void CheckPushNotificationPermissionScript::CheckPushNotificationPermission() {
  LogInfo("Check Push Notification Permission");
  // Only a device that posts notifications has a permission to ask for; a computer has none.
  if (System().CanPostNotifications()) CheckPushNotificationPermissionDevice();
}

void CheckPushNotificationPermissionScript::CheckPushNotificationPermissionDevice() {
  LogDebug("CheckPushNotificationPermission");
  const std::string uid = config->GetString(PersistentData::UidKey);
  if (Prefs().Has(fmt::format(PushPermissionPatternYes, uid))) return;

  const std::string countKey = fmt::format(PushPermissionPatternCount, uid);
  const int count = Prefs().GetInt(countKey);
  // With a configured count of 3, a refusal stores 1; the next two checks store 2 and 3 and
  // return, and the one after finds 3 and asks. A player with no stored count is asked straight
  // away.
  if (Prefs().Has(countKey) && count < config->GetInt(kPushAskForNotificationPopupSkipCountKey)) {
    Store(countKey, count + 1);
    if (count != 0) return;
  }
  AskNotifications().Forget(*this);
}

Task<> CheckPushNotificationPermissionScript::AskNotifications() {
  // Backing out of the explanation refuses.
  const ui::PopupAnswer answer = co_await popupManager->Ask(*popupModalConfigIOS, Token());
  if (answer != ui::PopupAnswer::Cancelled) AnswerAskNotificationiOSHandler(answer == ui::PopupAnswer::Yes);
}

void CheckPushNotificationPermissionScript::AnswerAskNotificationiOSHandler(bool accepted) {
  systemAnswer_ = {};
  if (accepted) {
    LogDebug("iOS Push Permission : User Was Prompt and Accepted.");
  } else {
    LogDebug("iOS Push Permission : User Was Prompt and Refused.");
  }
  const std::string uid = config->GetString(PersistentData::UidKey);
  // A yes to the explanation ends the asking for this player, whatever the system's dialog then
  // brings; a refusal starts the count again at 1.
  Store(accepted ? fmt::format(PushPermissionPatternYes, uid) : fmt::format(PushPermissionPatternCount, uid), 1);
  if (accepted) systemAnswer_ = AskSystem();
}

Task<> CheckPushNotificationPermissionScript::AskSystem() {
  System().RequestNotifications();
  while (System().NotificationStatus() == sdk::PermissionStatus::RequestPending) co_await NextFrame(Token());
  initializePushMessaging.Invoke();
}

std::string CheckAndroidGivenPermissionScript::ExplainedKey() const {
  return fmt::format("androidPermissionCount_{0}_{1}", givenPermission, config->GetString(PersistentData::UidKey));
}

void CheckAndroidGivenPermissionScript::CheckAndroidGivenPermission(Action continueFlow) {
  LogDebug("Check {0} Permission", givenPermission);
  continueFlow_ = std::move(continueFlow);
  CheckPermission();
}

bool CheckAndroidGivenPermissionScript::AskPlugin(const char* method) const {
  return System().CallStatic(PermissionsManagerClass, method, givenPermission);
}

void CheckAndroidGivenPermissionScript::CheckPermission() {
  if (AskPlugin(HasPermissionMethod)) return Continue();
  // Android gives no rationale both before the first request and once it will no longer ask. The
  // stored key tells the two apart: with it set, a request would show nothing, so the flow goes on
  // without a popup.
  if (Prefs().Has(ExplainedKey()) && !AskPlugin(ShouldShowRationaleMethod)) return Continue();
  popupModalConfigAndroid->AddOnAnswer(*this, [this](bool accepted) { OnAnswer(accepted); });
  // Backing out of the explanation refuses.
  popupModalConfigAndroid->AddOnBackFunction(*this, [this] { OnAnswer(false); }, true);
  showPopup.Invoke(*popupModalConfigAndroid);
}

void CheckAndroidGivenPermissionScript::OnAnswer(bool accepted) {
  if (!accepted) {
    LogDebug("Android Permission {0} : User Was Prompt and Refused.", givenPermission);
    return Continue();
  }
  LogDebug("Android Permission {0} : User Was Prompt and Accepted.", givenPermission);
  Store(ExplainedKey(), 1);
  // The request's result is not used: the app's return to focus ends the wait, so the flag has to
  // be up before the system's dialog can take the focus away.
  permissionsAsked_ = true;
  AskPlugin(RequestPermissionMethod);
}

void CheckAndroidGivenPermissionScript::OnFocus(bool focused) {
  if (focused && std::exchange(permissionsAsked_, false)) Continue();
}

void CheckAndroidGivenPermissionScript::Continue() {
  // The action is taken out before it runs, so a second call does nothing, and the action may
  // itself start a new check.
  if (Action flow = std::exchange(continueFlow_, {})) flow();
}

}  // namespace zedivi::lobby
