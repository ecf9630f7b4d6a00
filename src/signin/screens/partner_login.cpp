#include "signin/screens/partner_login.h"

#include "animbind/login_warning_popup_controller.h"
#include "animbind/partner_login_controller.h"
#include "engine/canvas/text.h"
#include "foundation/localization/localize.h"
#include "foundation/result/exception.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "signin/active_logins.h"
#include "signin/login_manager.h"
#include "ui/buttons/base_buttons.h"

namespace zedivi::signin {
namespace {

using animbind::LoginWarningPopupControllerReceiver;
using animbind::PartnerLoginControllerReceiver;
using ui::IBaseButton;

class PartnerStep1BtnClickedStream final : public AbstractBasicStream<LoginPartnerType, IPartnerStep1BtnClickedStream> {
  Observable<LoginPartnerType> Describe() override {
    using enum LoginPartnerType;
    return rx::Merge(facebookButton_->OnClickAsObservable().MapTo(Facebook),
                     iOSButton_->OnClickAsObservable().MapTo(AppleSignIn),
                     googleButton_->OnClickAsObservable().MapTo(GoogleSignIn),
                     guestButton_->OnClickAsObservable().MapTo(GuestSignIn))
        .Share();
  }

  Inject<IBaseButton> facebookButton_{kFacebookStep1Button};
  Inject<IBaseButton> googleButton_{kGoogleStep1Button};
  Inject<IBaseButton> iOSButton_{kAppleStep1Button};
  Inject<IBaseButton> guestButton_{kGuestPartnerStep1Button};
};

template <class Contract>
class ButtonClickedStream final : public AbstractBasicStream<Unit, Contract> {
 public:
  explicit ButtonClickedStream(std::string id) : button_(std::move(id)) {}

 private:
  Observable<Unit> Describe() override { return button_->OnClickAsObservable().Share(); }

  Inject<IBaseButton> button_;
};

using GuestStep1BtnClickedStream = ButtonClickedStream<IGuestStep1BtnClickedStream>;
using PartnerStep2BtnClickedStream = ButtonClickedStream<IPartnerStep2BtnClickedStream>;
using GuestStep2BtnClickedStream = ButtonClickedStream<IGuestStep2BtnClickedStream>;

/// A trigger is lost on an inactive node, so the show waits for the screen to be there.
class PartnerLoginShowController final : public AbstractController {
  void InitializeController() override {
    navigationToFacebookLoginStream_
        ->SwitchMap(
            [this] { return root_->IsActiveInHierarchy() ? rx::Return(Unit()) : screen_->BecameEnabled().First(); })
        .Subscribe(*this, [this] { screen_->ShowSet(); });
  }

  Inject<Node> root_{kPartnerLoginRoot};
  Inject<IObservable<NavigationToFacebookLogin>> navigationToFacebookLoginStream_;
  Inject<PartnerLoginControllerReceiver> screen_;
};

class PartnerLoginController final : public AbstractController {
  static constexpr char KeyGoogleWarningTitle[] = "LOGIN_GOOGLE_WARNING_TITLE";
  static constexpr char KeyGoogleWarningDesc[] = "LOGIN_GOOGLE_WARNING_DESC";
  static constexpr char KeyGoogleWarningGoogleConnect[] = "LOGIN_GOOGLE_WARNING_GOOGLE_CONNECT";
  static constexpr char KeyGoogleWarningInvitedConnect[] = "LOGIN_GOOGLE_WARNING_INVITED_CONNECT";
  static constexpr char KeyLoginDescription[] = "LOGIN_SCREEN_DESCRIPTION";

  void InitializeController() override {
    textLoginWarningTitle_->SetText(Localize(KeyGoogleWarningTitle));
    textLoginWarningDesc_->SetText(Localize(KeyGoogleWarningDesc));
    textLoginWarningPartner_->SetText(Localize(KeyGoogleWarningGoogleConnect));
    textLoginWarningAnonymous_->SetText(Localize(KeyGoogleWarningInvitedConnect));
    textLoginDescription_->SetText(
        Localize(KeyLoginDescription, {{"%PARTNER_NAME%", Localize("LOGIN_RECOMMEND_PARTNER_GOOGLE")}}));
  }

  Inject<Text> textLoginWarningTitle_{kWarningTitle};
  Inject<Text> textLoginWarningDesc_{kWarningDesc};
  Inject<Text> textLoginWarningPartner_{kWarningPartner};
  Inject<Text> textLoginWarningAnonymous_{kWarningGuest};
  Inject<Text> textLoginDescription_{kDescriptionText};
};

class PartnerLoginButtonsVisibilityController final : public AbstractController {
  void InitializeController() override {
    AppleSignInButton->SetActive(false);
    GoogleSignInButton->SetActive(visibility_->GoogleLoginVisible());
  }

  Inject<IBaseButton> AppleSignInButton{kAppleStep1Button};
  Inject<IBaseButton> GoogleSignInButton{kGoogleStep1Button};
  Inject<IPartnerButtonVisibilityService> visibility_;
};

class PartnerStep1BtnClickedController final : public AbstractController {
  void InitializeController() override {
    clicks_->Subscribe(*this, [this](LoginPartnerType partnerType) { Handler(partnerType); });
  }

  void Handler(LoginPartnerType partnerType) {
    switch (partnerType) {
      case LoginPartnerType::Facebook: loginManager_->SetFacebookLogin(); break;
      case LoginPartnerType::AppleSignIn: loginManager_->SetAppleSignInLogin(); break;
      case LoginPartnerType::GoogleSignIn: loginManager_->SetGoogleLogin(); break;
      case LoginPartnerType::GuestSignIn: loginManager_->SetAnonymousLogin(); break;
      default: throw ArgumentOutOfRangeException("partnerType", std::to_string(static_cast<int>(partnerType)));
    }
    screen_->HideSet();
  }

  Inject<IPartnerStep1BtnClickedStream> clicks_;
  Inject<LoginManager> loginManager_;
  Inject<PartnerLoginControllerReceiver> screen_;
};

class GuestStep1BtnClickedController final : public AbstractController {
  void InitializeController() override {
    clicks_->Subscribe(*this, [this] { warning_->ShowSet(); });
  }

  Inject<IGuestStep1BtnClickedStream> clicks_;
  Inject<LoginWarningPopupControllerReceiver> warning_;
};

class PartnerStep2BtnClickedController final : public AbstractController {
  void InitializeController() override {
    clicks_->Subscribe(*this, [this] {
      loginManager_->SetGoogleLogin();
      warning_->HideSet();
      screen_->HideSet();
    });
  }

  Inject<IPartnerStep2BtnClickedStream> clicks_;
  Inject<LoginManager> loginManager_;
  Inject<LoginWarningPopupControllerReceiver> warning_;
  Inject<PartnerLoginControllerReceiver> screen_;
};

class GuestStep2BtnClickedController final : public AbstractController {
  void InitializeController() override {
    clicks_->Subscribe(*this, [this] {
      loginManager_->SetAnonymousLogin();
      screen_->HideSet();
    });
  }

  Inject<IGuestStep2BtnClickedStream> clicks_;
  Inject<LoginManager> loginManager_;
  Inject<PartnerLoginControllerReceiver> screen_;
};

}  // namespace

void PartnerLoginInstaller::InstallBindings(Container& container) {
  BindStream<PartnerStep1BtnClickedStream>(container);
  BindStream<PartnerStep2BtnClickedStream>(container, kPartnerStep2Button);
  BindStream<GuestStep1BtnClickedStream>(container, kGuestStep1Button);
  BindStream<GuestStep2BtnClickedStream>(container, kGuestStep2Button);
  BindController<PartnerLoginShowController>(container);
  BindController<PartnerLoginController>(container);
  BindController<GuestStep1BtnClickedController>(container);
  BindController<GuestStep2BtnClickedController>(container);
  BindController<PartnerLoginButtonsVisibilityController>(container);
  BindController<PartnerStep1BtnClickedController>(container);
  BindController<PartnerStep2BtnClickedController>(container);
}

}  // namespace zedivi::signin
