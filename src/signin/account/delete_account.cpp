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

template <class Answer>
bool Succeeded(const web::HttpExchange& request) {
  const auto answer = web::ReadAnswer<Answer>(request);
  return answer.record && answer.record->s;
}

}  // namespace

void DeleteAccountController::Reboot() { Scenes().Load(Const::LevelLoading); }

void DeleteAccountController::RequestDeleteAccount() { AskDeleteAccount(Token()).Forget(*this); }

Task<> DeleteAccountController::AskDeleteAccount(CancellationToken token) {
  const ui::PopupAnswer answer = co_await popupManager_->Ask(*deleteAccountConfirmPopup_, token);
  OnAnswerDeleteAccountPopup(answer == ui::PopupAnswer::Yes);
}

void DeleteAccountController::OnAnswerDeleteAccountPopup(bool answer) {
  if (answer) deleteAccountService_->RequestDeleteAccount({*this, &DeleteAccountController::OnCallbackDeleteAccount});
}

void DeleteAccountController::OnCallbackDeleteAccount(const web::HttpExchange& request) {
  if (Succeeded<DeleteAccountAnswer>(request)) return ShowThenReboot(*accountDeleteConfirmedPopup_);
  popupManager_->ShowPopup(*errorDeleteAccountPopup_);
}

void DeleteAccountController::ShowReactivateDeletedAccountPopup(const std::string& userToken) {
  AskReactivation(userToken, Token()).Forget(*this);
}

Task<> DeleteAccountController::AskReactivation(std::string userToken, CancellationToken token) {
  // Backing out of the question refuses.
  const ui::PopupAnswer answer = co_await popupManager_->Ask(*reactivateDeletedAccountPopup_, token);
  if (answer == ui::PopupAnswer::Cancelled) co_return;
  const bool reactivates = answer == ui::PopupAnswer::Yes;
  if (!reactivates) {
    // Whoever declines is offered the choice after the restart, and not the same question for ever.
    LoginTypePrefHelper::Delete();
    Prefs().Save();
  }
  OnAnswerReactivateDeletedAccountPopup(userToken, reactivates);
}

void DeleteAccountController::OnAnswerReactivateDeletedAccountPopup(const std::string& userToken, bool answer) {
  if (!answer) return Reboot();
  deleteAccountService_->ReactivateDeletedAccount(
      userToken, {*this, &DeleteAccountController::OnCallbackReactivateDeletedAccount});
}

void DeleteAccountController::OnCallbackReactivateDeletedAccount(const web::HttpExchange& request) {
  ShowThenReboot(Succeeded<ReactivateDeletedAccountAnswer>(request) ? *confirmReactivateDeletedAccountPopup_
                                                                    : *errorReactivateDeletedAccountPopup_);
}

void DeleteAccountController::ShowThenReboot(ui::PopupConfig& popup) { AskThenReboot(popup, Token()).Forget(*this); }

Task<> DeleteAccountController::AskThenReboot(Ref<ui::PopupConfig> popup, CancellationToken token) {
  if (co_await popupManager_->Ask(*popup, token) == ui::PopupAnswer::Closed) Reboot();
}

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
