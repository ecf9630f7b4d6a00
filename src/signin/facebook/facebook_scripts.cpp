/*
 * Handles the scene side of Facebook: the friend-list permission, the activation calls and the
 * outcome of sharing. A check reads the permissions and either answers at once or goes through the
 * popup and a login to a second reading. These paths end in Answer, which empties the stored
 * callback before calling it, so a new check may start from inside the callback. `askCount_`
 * carries the count from OnPermissions to CountOneMore, so it must be read before it is raised.
 */
#include "signin/facebook/facebook_scripts.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"
#include "sdk/kits.h"
#include "signin/facebook/app_requests.h"
#include "signin/setting_keys.h"
#include "social/send_gifts/send_gifts.h"

namespace zedivi::signin {
namespace {

// A permission that is missing from the map counts the same as one that was refused.
bool GrantsFriends(const FacebookWrapperAPI::Permissions& permissions) {
  const auto found = permissions.find(FacebookWrapperAPI::USER_FRIENDS);
  return found != permissions.end() && found->second;
}

}  // namespace

void CheckFacebookFriendsPermissionScript::OnEnabled() {
  if (onEnableCheck) CheckFacebookFriendsPermission();
}

void CheckFacebookFriendsPermissionScript::CheckFacebookFriendsPermissionWithCallback(web::WebCallback<bool> callback) {
  // Stored before the check starts, because the check can answer before it returns.
  checkCallback_ = std::move(callback);
  CheckFacebookFriendsPermission();
}

void CheckFacebookFriendsPermissionScript::CheckFacebookFriendsPermission() {
  // A player without a Facebook login gets false with no popup, and the count stays as it was.
  if (!config->GetBoolean(kFacebookUserKey) || !fapi->CurrentFacebookStatus().IsLoggedIn) return Answer(false);
  fapi->GetPermissions({*this, &CheckFacebookFriendsPermissionScript::OnPermissions});
}

void CheckFacebookFriendsPermissionScript::OnPermissions(const FacebookWrapperAPI::Permissions& permissions) {
  if (GrantsFriends(permissions)) return Answer(true);
  askCount_ = Prefs().GetInt(CountKey());
  // With a limit of 3, a refusal stores 1, the next two checks answer false and store 2 and 3, and
  // the one after finds 3, resets to 0 and asks again. A limit of 1 or less asks at each check.
  if (askCount_ >= config->GetInt(kPushAskForNotificationPopupSkipCountKey)) askCount_ = 0;
  if (askCount_ != 0) {
    CountOneMore();
    return Answer(false);
  }
  AskForPermission().Forget(*this);
}

Task<> CheckFacebookFriendsPermissionScript::AskForPermission() {
  // The back key, like any way of closing it unanswered, refuses.
  OnPopupAnswer(co_await popupManager->Ask(*popupModalConfig, Token()) == ui::PopupAnswer::Yes);
}

void CheckFacebookFriendsPermissionScript::OnPopupAnswer(bool accepted) {
  if (!accepted) {
    // The popup is shown only at a count of 0, so a refusal stores 1 and starts the pause.
    CountOneMore();
    LogDebug("Facebook Friend Permission : User Was Prompt and Refused.");
    return Answer(false);
  }
  LogDebug("Facebook Friend Permission : User Was Prompt and Accepted.");
  // Takes whatever the login reports and ignores it; only the permissions read afterwards decide
  // the answer. Acceptance leaves the stored count alone, so if the grant is still missing, the
  // next check asks again under the same limit.
  const auto checkAgain = [this](auto&&...) {
    fapi->GetPermissions({*this, [this](const auto& permissions) { Answer(GrantsFriends(permissions)); }});
  };
  fapi->LogInIfNeeded(FacebookWrapperAPI::USER_FRIENDS, {*this, checkAgain});
}

// The uid is part of the key, so players who share a device have separate counts.
std::string CheckFacebookFriendsPermissionScript::CountKey() const {
  return fmt::format("FacebookFriendPermissionCount_{0}", config->GetStringRaw(PersistentData::UidKey));
}

void CheckFacebookFriendsPermissionScript::CountOneMore() const {
  Prefs().SetInt(CountKey(), askCount_ + 1);
  Prefs().Save();
}

void ActivateApplicationScript::OnCreated() {
  auto& instance = Global<Live>().instance;
  // Leaves before the listener is added and FBInit is called, so a later copy starts nothing.
  if (instance) return GetNode().Destroy();
  instance = this;
  GetNode().SetParent(Scenes().PersistentRoot());
  if (_facebookWrapper->CurrentFacebookStatus().IsInitialized) return;
  // Added before FBInit, so a completion reported during that call is still heard.
  _facebookWrapper->OnInitCompleted.AddListener(*this, &ActivateApplicationScript::OnInitCompleted);
  _facebookWrapper->FBInit();
}

void ActivateApplicationScript::OnInitCompleted(const FacebookStatus& status) {
  // Removed at the first report, even a failed one, so later reports cause no second activation
  // from here.
  _facebookWrapper->OnInitCompleted.RemoveListener(*this, &ActivateApplicationScript::OnInitCompleted);
  if (status.IsInitialized) sdk::Kit<sdk::IFacebook>().ActivateApp();
}

void ActivateApplicationScript::OnFocus(bool focused) {
  // Focus gained before the library is ready is ignored; OnInitCompleted makes up for it with its
  // own call.
  if (focused && _facebookWrapper->CurrentFacebookStatus().IsInitialized) sdk::Kit<sdk::IFacebook>().ActivateApp();
}

void ShareApplicationOnFacebookScript::ShareApplication() const {
  LogDebug("Sharing AppRequest : User was not Facebook Logged !");
  FacebookSharingSkipped.Invoke();
}

void ShareApplicationOnFacebookScript::InviteFriendsCallback(const FacebookAPIResult& facebookApiResult,
                                                             const FacebookStatus&) {
  const auto result = FacebookAppRequestUtils::ParseApiResult(facebookApiResult, "ShareApplicationOnFacebookScript");
  // An answer with a request but no recipients has no error, so it is reported as completed.
  if (!result.HasError()) return FacebookSharingCompleted.Invoke(facebookApiResult);
  // A cancelled result gets here because parsing gives it an error. The event is then chosen by
  // the library's flag alone: an answer that only says "cancelled" in its text goes to
  // FacebookSharingError.
  Log(LogLevel::Info, result.Error());
  (facebookApiResult.Cancelled ? FacebookSharingCancelled : FacebookSharingError).Invoke(facebookApiResult);
}

void InstallSendGiftsFriendsQuestion(Node& screens) {
  auto& check = screens.Context().Resolve<CheckFacebookFriendsPermissionScript>();
  auto& send = *screens.Get<social::SendGiftsEntryScript>();
  send.checkFriendsPermission.Connect(check, [&check, &send](const Function<void(bool)>& answer) {
    // Wraps the screen's plain function in a WebCallback bound to `send`. `answer` is captured by
    // copy, since the popup and login can outlast this handler and its reference parameter.
    check.CheckFacebookFriendsPermissionWithCallback({send, [answer](bool granted) { answer(granted); }});
  });
}

}  // namespace zedivi::signin
