/*
 * Leads the player through deleting an account, or taking back a deletion: a question, a call to
 * the server, then a popup with the outcome. The popups' listeners carry control from step to
 * step, so the controller itself holds no progress. Outcomes that change the sign-in pass through
 * `ShowThenReboot`, which loads the loading level once the notice is dismissed. The installer
 * builds the six popups under one node and binds them by id, which is how the controller's
 * injected members find them.
 */
#include "signin/account/delete_account.h"

#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "foundation/session/const.h"
#include "foundation/streams/bindings.h"
#include "signin/active_logins.h"
#include "signin/delete_account_service.h"
#include "signin/sign_in_records.h"
#include "web/reading.h"

namespace zedivi::signin {
namespace {

// True only when the answer gave a record and its `s` is set, so an answer without a record counts
// as a failure. The record is tested first because `s` is read through it.
template <class Answer>
bool Succeeded(const web::HttpExchange& request) {
  const auto answer = web::ReadAnswer<Answer>(request);
  return answer.record && answer.record->s;
}

}  // namespace

// Static, so the listeners of the outcome popups can call it without capturing the controller.
void DeleteAccountController::Reboot() { Scenes().Load(Const::LevelLoading); }

void DeleteAccountController::RequestDeleteAccount() {
  // Each listener replaces the earlier one: asked again while it shows, the question still leads to one call.
  ui::PopupModalConfig& popup = *deleteAccountConfirmPopup_;
  popup.AddOnAnswer(*this, &DeleteAccountController::OnAnswerDeleteAccountPopup);
  // Back and close count as a no, so these ways out reach the same handler as the buttons.
  popup.AddOnBackFunction(*this, [this] { OnAnswerDeleteAccountPopup(false); }, true);
  popup.AddOnCloseFunction(*this, [this] { OnAnswerDeleteAccountPopup(false); }, true);
  popupManager_->ShowPopup(popup);
}

void DeleteAccountController::OnAnswerDeleteAccountPopup(bool answer) {
  // A no ends the matter here: no call is made and no restart follows.
  if (answer) deleteAccountService_->RequestDeleteAccount({*this, &DeleteAccountController::OnCallbackDeleteAccount});
}

void DeleteAccountController::OnCallbackDeleteAccount(const web::HttpExchange& request) {
  // Only success restarts. After a failure the account still stands, so the player gets the notice
  // and stays in the scene.
  if (Succeeded<DeleteAccountAnswer>(request)) return ShowThenReboot(*accountDeleteConfirmedPopup_);
  popupManager_->ShowPopup(*errorDeleteAccountPopup_);
}

void DeleteAccountController::ShowReactivateDeletedAccountPopup(const std::string& userToken) {
  // The token travels in the listeners; backing out of the question refuses.
  ui::PopupModalConfig& popup = *reactivateDeletedAccountPopup_;
  // `userToken` is captured by value: the player answers long after this method has returned, when
  // the caller's string may be gone.
  popup.AddOnAnswer(*this,
                    [this, userToken](bool answer) { OnAnswerReactivateDeletedAccountPopup(userToken, answer); });
  popup.AddOnBackFunction(*this, [this, userToken] { OnAnswerReactivateDeletedAccountPopup(userToken, false); }, true);
  popupManager_->ShowPopup(popup);
}

void DeleteAccountController::OnAnswerReactivateDeletedAccountPopup(const std::string& userToken, bool answer) {
  if (!answer) {
    // Whoever declines is offered the choice after the restart, and not the same question for ever.
    LoginTypePrefHelper::Delete();
    // Written out before the scene loads, so the restart already finds the stored login type gone.
    Prefs().Save();
    return Reboot();
  }
  deleteAccountService_->ReactivateDeletedAccount(
      userToken, {*this, &DeleteAccountController::OnCallbackReactivateDeletedAccount});
}

void DeleteAccountController::OnCallbackReactivateDeletedAccount(const web::HttpExchange& request) {
  // Both outcomes restart, unlike a failed deletion, because the player has not been signed in
  // yet; only the notice differs.
  ShowThenReboot(Succeeded<ReactivateDeletedAccountAnswer>(request) ? *confirmReactivateDeletedAccountPopup_
                                                                    : *errorReactivateDeletedAccountPopup_);
}

// The listeners go on before the popup shows, so that its dismissal cannot come too early for
// them. The popup's members are shared objects, hence the reference: a copy would not be the one
// that was bound.
void DeleteAccountController::ShowThenReboot(ui::PopupConfig& popup) {
  popup.AddOnBackFunction(*this, [] { Reboot(); }, true);
  popup.AddOnCloseFunction(*this, [] { Reboot(); }, true);
  popupManager_->ShowPopup(popup);
}

// A question takes the key of its text, then those of its refusing and its accepting button; a
// notice takes a title and a description. The members are references to what the node owns, so
// this installer must not be used after the node has gone.
DeleteAccountInstaller::DeleteAccountInstaller(Node& owner)
    : requestDeleteAccountPopup(
          ui::AddQuestion(owner, "ACCOUNT_DELETE_QUESTION", "COMMON_CANCEL", "ACCOUNT_DELETE_YES")),
      confirmAccountDeletedPopup(ui::AddNotice(owner, "ACCOUNT_DELETED_TITLE", "ACCOUNT_DELETED_DESC")),
      errorDeleteAccountPopup(
          ui::AddNotice(owner, "ACCOUNT_ERROR_TITLE", "ACCOUNT_DELETE_ERROR_DESC", ui::TypePopup::Error)),
      reactivateDeletedAccountPopup(
          ui::AddQuestion(owner, "ACCOUNT_REACTIVATE_QUESTION", "COMMON_NO", "ACCOUNT_REACTIVATE_YES")),
      confirmReactivateDeletedAccountPopup(
          ui::AddNotice(owner, "ACCOUNT_REACTIVATED_TITLE", "ACCOUNT_REACTIVATED_DESC")),
      errorReactivateDeletedAccountPopup(
          ui::AddNotice(owner, "ACCOUNT_ERROR_TITLE", "ACCOUNT_REACTIVATE_ERROR_DESC", ui::TypePopup::Error)) {}

void DeleteAccountInstaller::InstallBindings(Container& container) const {
  const auto bind = [&](auto& popup, const char* id) {
    // Four of the popups share one type and the other two another, so the id alone tells them
    // apart. It must equal the id given to the controller's `Inject` member. `template` is needed
    // because `popup` is generic, which makes the type before it a dependent one.
    container.BindInstance(popup).WithId(id).template For<DeleteAccountController>();
  };
  bind(requestDeleteAccountPopup, kRequestDeleteAccountPopup);
  bind(confirmAccountDeletedPopup, kConfirmAccountDeletePopup);
  bind(errorDeleteAccountPopup, kErrorDeleteAccountPopup);
  bind(reactivateDeletedAccountPopup, kReactivateDeletedAccountPopup);
  bind(confirmReactivateDeletedAccountPopup, kConfirmReactivateDeletedAccountPopup);
  bind(errorReactivateDeletedAccountPopup, kErrorReactivateDeletedAccountPopup);
  BindController<DeleteAccountController>(container);
}

}  // namespace zedivi::signin
