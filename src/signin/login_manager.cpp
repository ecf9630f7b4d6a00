/*
 * Connects the sign-in graph with the game: messages from the graph run methods by name, and
 * methods answer by setting the graph's parameters and triggers. A start first recovers the guest
 * id, then lets the graph move; the player's choice sets the route, and one of the two lobby
 * methods ends the sign-in. Both settle the online mode before `LoginOver` announces the end,
 * because its listeners may rely on that mode.
 */
#include "signin/login_manager.h"

#include <map>

#include "engine/io/preferences.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "signin/account/delete_account.h"
#include "signin/active_logins.h"
#include "signin/guest_id.h"
#include "signin/login_streams.h"

namespace zedivi::signin {

bool LoginManager::ReceiveMessage(std::string_view message, const std::any& parameters) {
// Makes the key and the method pointer from one word, so that they cannot differ. A method listed
// here takes no arguments; a message that is neither listed nor "ShowPopup" is answered with
// false.
#define OPERATION(name) {#name, &LoginManager::name}
  static const std::map<std::string_view, void (LoginManager::*)()> kOperations = {
      OPERATION(GoogleLogin),
      OPERATION(AppleLogin),
      OPERATION(AppleSignIn),
      OPERATION(SendDeviceToken),
      OPERATION(SendFacebookAndDeviceToken),
      OPERATION(SendGoogleToken),
      OPERATION(SendAppleAndDeviceToken),
      OPERATION(SendAppleSignIn),
      OPERATION(SendAppleQuickSignIn),
      OPERATION(ActivateOnlineLobby),
      OPERATION(ActivateOfflineLobby),
      OPERATION(LoginOver),
      OPERATION(AtLoginEndMessage),
      OPERATION(InformUIDReceivedMessage),
      OPERATION(ShowFirstConnectionPopup),
      OPERATION(ShowLoginChangeAccountConfirmationPopup),
      OPERATION(ShowCanvasLogin),
      OPERATION(ShowKnowMore),
      OPERATION(ShowLoading),
      OPERATION(HideLoading),
      OPERATION(ShowFacebookIncentivePopup),
      OPERATION(ShowGoogleIncentivePopup),
      OPERATION(ShowAppleIncentivePopup),
      OPERATION(ShowReactivateDeletedAccountPopup),
      OPERATION(DeleteAllActiveLogins),
  };
#undef OPERATION
  // Handled apart from the table because it needs its parameter. `any_cast` throws when the
  // message carries another type.
  if (message == "ShowPopup") {
    ShowPopup(*std::any_cast<Ref<ui::PopupConfig>>(parameters));
    return true;
  }
  const auto operation = kOperations.find(message);
  if (operation != kOperations.end()) (this->*operation->second)();
  return operation != kOperations.end();
}

void LoginManager::OnStart() {
  // Before any request reads the guest id. Back from a game the sign-in is over, and skipped.
  if (!data_->LoginOver) {
    const GuestIdState guestId = RecoverGuestId();
    guestIdLost_ = guestId == GuestIdState::Lost;
    if (guestIdLost_) popupEvent.Invoke(*popupNoNewGuest);
    // An id can also be recovered when the preferences were read but lacked it, and then no popup
    // is shown.
    if (guestId == GuestIdState::Recovered && Prefs().Unread()) popupEvent.Invoke(*popupAccountKept);
  }
  flow->NextSet();
}

void LoginManager::Choose(LoginType route) {
  // While the graph is not waiting for a choice, a tap changes nothing: neither the route nor
  // Apple's stored sign-in.
  if (!flow->AcceptPlayerChoiceGet()) return;
  // A player who picks Apple is always shown its sheet.
  if (route == LoginType::AppleSignIn) ForgetAppleSignIn();
  Prefs().Save();
  flow->LoginTypeSet(static_cast<int>(route));
  flow->NextSet();
}

void LoginManager::ActivateOnlineLobby() {
  Prefs().Save();
  config->SetBool(kOnlineModeKey, true);
  LoginOver();
  webServicesLoginSucceededSetter_->SetWebServicesLoginSucceeded();
}

void LoginManager::ActivateOfflineLobby() {
  config->SetBool(kOnlineModeKey, false);
  isInstallSetter_->Set(false);
  ShowOfflineInfoEvent.Invoke();
  LoginOver();
}

void LoginManager::LoginOver() {
  // Read by `OnStart`: a later start with the same data skips the guest id recovery.
  data_->LoginOver = true;
  flow->LoginOverSet();
  loginOverEvent.Invoke();
  loginOverSetter_->SetLoginOver();
}

void LoginManager::AtLoginEndMessage() {
  isInstallSetter_->Set(false);
  AtLoginEnd.Invoke();
}

void LoginManager::ShowPopup(ui::PopupConfig& popup) {
  // Closing is what moves the graph on, so the callback is attached before the popup is shown.
  popup.AddOnCloseFunction(*this, &LoginManager::OnClosePopup, true);
  popupEvent.Invoke(popup);
}

void LoginManager::ShowIncentive(ui::PopupConfig& popup, std::string_view amountKey) {
  popup.UpText1 = LocalizeNumber(config->GetInt(amountKey));
  popupEvent.Invoke(popup);
}

void LoginManager::ShowReactivateDeletedAccountPopup() {
  // `TakeRefusal` put this token aside when the server reported an account to be deleted.
  deleteAccountController_->ShowReactivateDeletedAccountPopup(reactivateDeletedAccountUserToken_);
}

void LoginManager::DeleteAllActiveLogins() {
  activeLoginsService_->DeleteAllLoginTypes();
  Prefs().Save();
}

}  // namespace zedivi::signin
