#include "signin/account/delete_account.h"

#include "engine/io/json_record.h"
#include "engine/scene/scenes.h"
#include "foundation/session/const.h"
#include "foundation/streams/bindings.h"
#include "signin/delete_account_service.h"
#include "signin/sign_in_records.h"
#include "web/transport/http_exchange.h"

namespace zedivi::signin {
namespace {

template <class Answer>
bool Succeeded(const web::HttpExchange& request) {
  if (request.error || !request.IsSuccess()) return false;
  const auto answer = TryReadJson<Answer>(request.Text());
  return answer && answer->s;
}

}  // namespace

void DeleteAccountController::Reboot() { Scenes().Load(Const::LevelLoading); }

void DeleteAccountController::RequestDeleteAccount() {
  auto& popup = *deleteAccountConfirmPopup_;
  const Action refuse = [this] { OnAnswerDeleteAccountPopup(false); };
  popup.AddOnAnswer(*this, [this](bool answer) { OnAnswerDeleteAccountPopup(answer); });
  popup.AddOnBackFunction(*this, refuse, true);
  popup.AddOnCloseFunction(*this, refuse, true);
  popupManager_->ShowPopup(popup);
}

void DeleteAccountController::OnAnswerDeleteAccountPopup(bool answer) {
  if (answer) deleteAccountService_->RequestDeleteAccount({*this, &DeleteAccountController::OnCallbackDeleteAccount});
}

void DeleteAccountController::OnCallbackDeleteAccount(const web::HttpExchange& request) {
  if (Succeeded<signin::DeleteAccountAnswer>(request)) return ShowThenReboot(*accountDeleteConfirmedPopup_);
  popupManager_->ShowPopup(*errorDeleteAccountPopup_);
}

void DeleteAccountController::ShowReactivateDeletedAccountPopup(const std::string& userToken) {
  auto& popup = *reactivateDeletedAccountPopup_;
  const auto answered = [this, userToken](bool answer) { OnAnswerReactivateDeletedAccountPopup(userToken, answer); };
  popup.AddOnAnswer(*this, answered);
  popup.AddOnBackFunction(*this, [answered] { answered(false); }, true);
  popupManager_->ShowPopup(popup);
}

void DeleteAccountController::OnAnswerReactivateDeletedAccountPopup(const std::string& userToken, bool answer) {
  if (!answer) return Reboot();
  deleteAccountService_->ReactivateDeletedAccount(
      userToken, {*this, &DeleteAccountController::OnCallbackReactivateDeletedAccount});
}

void DeleteAccountController::OnCallbackReactivateDeletedAccount(const web::HttpExchange& request) {
  ShowThenReboot(Succeeded<signin::ReactivateDeletedAccountAnswer>(request) ? *confirmReactivateDeletedAccountPopup_
                                                                            : *errorReactivateDeletedAccountPopup_);
}

void DeleteAccountController::ShowThenReboot(ui::PopupConfig& popup) {
  popup.AddOnBackFunction(*this, &Reboot, true);
  popup.AddOnCloseFunction(*this, &Reboot, true);
  popupManager_->ShowPopup(popup);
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
          ui::AddNotice(owner, "ACCOUNT_ERROR_TITLE", "ACCOUNT_REACTIVATE_ERROR_DESC", ui::TypePopup::Error)) {
  // Keeping the account is the gold way on; the deletion is there, but not offered as the next step.
  requestDeleteAccountPopup.Destructive = true;
}

void DeleteAccountInstaller::InstallBindings(Container& container) const {
  const auto bind = [&](auto& popup, const char* id) {
    container.BindInstance(popup).WithId(id).template For<DeleteAccountController>();
  };
  bind(requestDeleteAccountPopup, "RequestDeleteAccountPopup");
  bind(confirmAccountDeletedPopup, "ConfirmAccountDeletePopup");
  bind(errorDeleteAccountPopup, "ErrorDeleteAccountPopup");
  bind(reactivateDeletedAccountPopup, "ReactivateDeletedAccountPopup");
  bind(confirmReactivateDeletedAccountPopup, "ConfirmReactivateDeletedAccountPopup");
  bind(errorReactivateDeletedAccountPopup, "ErrorReactivateDeletedAccountPopup");
  BindController<DeleteAccountController>(container);
}

}  // namespace zedivi::signin
