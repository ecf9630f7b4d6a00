#pragma once

#include "animbind/sign_in_flow.h"
#include "foundation/animator/flow_behaviours.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "signin/change_login.h"
#include "signin/sign_in_records.h"
#include "signin/sign_in_services.h"
#include "ui/popups/popup_manager.h"
#include "web/web_callback.h"

namespace zedivi::inline engine {
class Json;
}
namespace zedivi::inline foundation {
struct PersistentData;
}
namespace zedivi::signin {

struct AppleSigninInfoAsset;
class FacebookWrapperAPI;
class GameCenterAuthentication;
class GoogleWrapperAPI;
struct IActiveLoginsService;
struct IIsInstallSetter;
struct ILoginOverSetter;
struct IWebServicesLoginSucceededSetter;
struct IDeleteAccountController;

/// The steps of signing in. Their order is the business of the graph beside it (sign_in_flow.toml), whose states call
/// them by name and which they answer through its parameters.
class LoginManager final : public Component, public INamedMessageReceiver {
 public:
  /// How often a request is sent again for a server that keeps asking for a new guest id.
  static constexpr int kMaxResends = 3;

  // Preferences.
  static constexpr const char* kGuestId = kUniquePlayerIdKey;
  /// The id made for a new guest, kept until the server's answer gives the one to keep.
  static constexpr char kNewGuestId[] = "newPlayerId";
  static constexpr char kAppleUserId[] = "AppleSignInIdToken";
  static constexpr char kAppleServerToken[] = "AppleTaveloSignInToken";
  static constexpr char kAppleDisplayName[] = "AppleSignInTempDisplayName";

  bool ReceiveMessage(std::string_view message, const std::any& parameters) override;

  // The player's choice, which counts only while the graph waits for one.
  void SetAnonymousLogin() { Choose(LoginType::Guest); }
  void SetFacebookLogin() { Choose(LoginType::Facebook); }
  void SetAppleLogin() { Choose(LoginType::AppleGameCenter); }
  void SetGoogleLogin() { Choose(LoginType::Google); }
  void SetAppleSignInLogin() { Choose(LoginType::AppleSignIn); }

  // Each gets a partner's proof, and then sends its request.
  void GoogleLogin();
  /// Game Center.
  void AppleLogin();
  /// Without Apple's sheet, when an earlier sign-in allows it.
  void AppleSignIn();

  // The requests, all answered to `ReceiveToken`.
  void SendDeviceToken();
  void SendFacebookAndDeviceToken();
  void SendGoogleToken();
  void SendAppleAndDeviceToken();
  void SendAppleSignIn();
  void SendAppleQuickSignIn();
  void ReceiveToken(const web::HttpExchange& request);

  // The hand-over to the lobby.
  void ActivateOnlineLobby();
  void ActivateOfflineLobby();
  void LoginOver();
  void AtLoginEndMessage();
  void InformUIDReceivedMessage() { InformUIDReceived.Invoke(); }

  /// The graph goes on once it has closed.
  void ShowPopup(ui::PopupConfig& popup);
  void OnClosePopup(ui::PopupConfig& /*popup*/) { flow->NextSet(); }
  void ShowFirstConnectionPopup() { ShowFirstConnectionPopupEvent.Invoke(); }
  void CloseFirstConnectionPopup() { flow->NextSet(); }
  void ShowLoginChangeAccountConfirmationPopup() { ShowLoginChangeAccountConfirmationPopupEvent.Invoke(); }
  void AcceptLoginConfirmAccountChangePopup() { flow->TrueSet(); }
  void CancelLoginConfirmAccountChangePopup() { flow->FalseSet(); }
  void ShowCanvasLogin() { ShowFacebookCanvasLoginEvent.Invoke(); }
  void ShowKnowMore() { ShowKnowMorePopup.Invoke(); }
  void ShowLoading() { ShowLoadingEvent.Invoke(); }
  void HideLoading() { HideLoadingEvent.Invoke(); }
  void ShowFacebookIncentivePopup() { popupEvent.Invoke(*popupFacebookIncentive); }
  void ShowGoogleIncentivePopup() { ShowIncentive(*popupGoogleIncentive, kGoogleIncentiveChipsAmountKey); }
  void ShowAppleIncentivePopup() { ShowIncentive(*popupAppleIncentive, kAppleIncentiveChipsAmountKey); }
  void ShowReactivateDeletedAccountPopup();
  void DeleteAllActiveLogins();

  LoginType Route() const { return static_cast<LoginType>(flow->LoginTypeGet()); }
  /// The preferences could not be read, and the guest id with them: the guest's road is closed for this sign-in.
  bool GuestIdLost() const { return guestIdLost_; }

  AbstractConfigAsset* config = &MainConfig();
  Ref<Animator> animator;
  /// The parameters of `animator`.
  Ref<animbind::SignInFlowReceiver> flow;
  Ref<ui::PopupConfig> popupFacebookIncentive, popupGoogleIncentive, popupAppleIncentive;
  /// What is told when the preferences could not be read: that the account was kept, or that no new guest is made.
  Ref<ui::PopupConfig> popupAccountKept, popupNoNewGuest;

  ui::PopupConfig::PopupConfigEvent popupEvent;
  Event<> ShowFacebookCanvasLoginEvent;
  Event<> ShowKnowMorePopup;
  Event<> ShowFirstConnectionPopupEvent;
  Event<> ShowLoginChangeAccountConfirmationPopupEvent;
  Event<> ShowLoadingEvent;
  Event<> HideLoadingEvent;
  Event<> ShowOfflineInfoEvent;
  Event<> InformUIDReceived;
  /// "OnlineMode" is final.
  Event<> loginOverEvent;
  /// The last of all: the player is known, and the lobby may start.
  Event<> AtLoginEnd;

 private:
  struct GuestId {
    std::string id;
    bool isGenerated;
  };

  static GuestId StoredOrNewGuestId();
  static void ForgetAppleSignIn();

  void OnStart() override;
  void Choose(LoginType route);
  bool Confirmed() const { return flow->ChangeAccountConfirmedGet(); }
  LoginCallback ToReceiveToken() { return {*this, &LoginManager::ReceiveToken}; }
  Task<> RunAppleSignIn();
  void SendAgain();
  void Fail(std::string error,
            void (animbind::SignInFlowReceiver::*trigger)() = &animbind::SignInFlowReceiver::FalseSet);
  void TakeRefusal(const LoginAnswer& answer, signin::LoginStatusEnum flags);
  /// `pending` is a change of account that the player has yet to accept: nothing of it is stored on the device.
  void TakeSession(const LoginAnswer& answer, signin::LoginStatusEnum flags, bool pending);
  void WarnOnce(bool accountWillBeLost);
  void ShowIncentive(ui::PopupConfig& popup, std::string_view amountKey);

  Inject<signin::ISignInService> webservice_;
  Inject<IWebServicesLoginSucceededSetter> webServicesLoginSucceededSetter_;
  Inject<ILoginOverSetter> loginOverSetter_;
  Inject<IIsInstallSetter> isInstallSetter_;
  Inject<IActiveLoginsService> activeLoginsService_;
  Inject<IDeleteAccountController> deleteAccountController_;
  Inject<PersistentData> data_;
  Inject<FacebookWrapperAPI> facebookWrapper_;
  Inject<GoogleWrapperAPI> googleWrapper_;
  Inject<GameCenterAuthentication> gameCenterAuth_;
  Inject<AppleSigninInfoAsset> appleInfoAsset_;

  signin::DeviceIdentifierAndAppleSignInInfo appleSignInInfo_;
  std::string reactivateDeletedAccountUserToken_;
  int resends_ = 0;
  bool guestIdLost_ = false;
};

}  // namespace zedivi::signin
