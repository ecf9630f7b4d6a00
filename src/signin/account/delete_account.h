#pragma once

#include <string>

#include "foundation/streams/controller.h"
#include "signin/delete_account_service.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::signin {

struct IDeleteAccountService;

// The ids of the deletion's and the reactivation's popups.
inline constexpr char kRequestDeleteAccountPopup[] = "RequestDeleteAccountPopup";
inline constexpr char kConfirmAccountDeletePopup[] = "ConfirmAccountDeletePopup";
inline constexpr char kErrorDeleteAccountPopup[] = "ErrorDeleteAccountPopup";
inline constexpr char kReactivateDeletedAccountPopup[] = "ReactivateDeletedAccountPopup";
inline constexpr char kConfirmReactivateDeletedAccountPopup[] = "ConfirmReactivateDeletedAccountPopup";
inline constexpr char kErrorReactivateDeletedAccountPopup[] = "ErrorReactivateDeletedAccountPopup";

struct IDeleteAccountController {
  virtual ~IDeleteAccountController() = default;

  /// Asks first.
  virtual void RequestDeleteAccount() = 0;
  /// For an account that awaits its deletion, with the token of the refused sign-in.
  virtual void ShowReactivateDeletedAccountPopup(const std::string& userToken) = 0;
};

/// A question, one call and its outcome. All but a failed deletion end in a restart; nothing on the device is deleted.
class DeleteAccountController final : public AbstractController, public Implements<IDeleteAccountController> {
 public:
  static void Reboot();

  void RequestDeleteAccount() override;
  void ShowReactivateDeletedAccountPopup(const std::string& userToken) override;

 private:
  void InitializeController() override {}
  void OnAnswerDeleteAccountPopup(bool answer);
  void OnCallbackDeleteAccount(const web::HttpExchange& request);
  void OnAnswerReactivateDeletedAccountPopup(const std::string& userToken, bool answer);
  void OnCallbackReactivateDeletedAccount(const web::HttpExchange& request);
  /// Restarts once the popup has gone, or is backed out of.
  void ShowThenReboot(ui::PopupConfig& popup);

  Inject<ui::PopupModalConfig> deleteAccountConfirmPopup_{kRequestDeleteAccountPopup};
  Inject<ui::PopupConfig> accountDeleteConfirmedPopup_{kConfirmAccountDeletePopup};
  Inject<ui::PopupConfig> errorDeleteAccountPopup_{kErrorDeleteAccountPopup};
  Inject<ui::PopupModalConfig> reactivateDeletedAccountPopup_{kReactivateDeletedAccountPopup};
  Inject<ui::PopupConfig> confirmReactivateDeletedAccountPopup_{kConfirmReactivateDeletedAccountPopup};
  Inject<ui::PopupConfig> errorReactivateDeletedAccountPopup_{kErrorReactivateDeletedAccountPopup};
  Inject<ui::IPopupManager> popupManager_;
  Inject<IDeleteAccountService> deleteAccountService_;
};

struct DeleteAccountInstaller {
  /// The popups live as long as that node.
  explicit DeleteAccountInstaller(Node& owner);
  void InstallBindings(Container& container) const;

  ui::PopupModalConfig& requestDeleteAccountPopup;
  ui::PopupConfig& confirmAccountDeletedPopup;
  ui::PopupConfig& errorDeleteAccountPopup;
  ui::PopupModalConfig& reactivateDeletedAccountPopup;
  ui::PopupConfig& confirmReactivateDeletedAccountPopup;
  ui::PopupConfig& errorReactivateDeletedAccountPopup;
};

}  // namespace zedivi::signin
