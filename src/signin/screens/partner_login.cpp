/*
 * Wires the screen where a partner is chosen: streams turn button clicks into events, and
 * controllers turn those events into calls on the `LoginManager` and into showing or hiding views.
 * Step 1 is the screen itself, with one button per partner type and a guest button that only opens
 * a warning; step 2 is the warning's two buttons. Buttons, texts and the root are found in the
 * container by id, so the ids used here must be those that the view's builder fills. A choice is
 * given to the manager first, and the screen is hidden after.
 */
#include "signin/screens/partner_login.h"

#include "animbind/login_warning_popup_controller.h"
#include "animbind/partner_login_controller.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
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

// The lobby installs the screen's streams and controllers from its start, and the screen is built at its first
// showing: they reach its views through `Late`, and what they do to a view waits for it.

class PartnerStep1BtnClickedStream final : public AbstractBasicStream<LoginPartnerType, IPartnerStep1BtnClickedStream> {
  Observable<LoginPartnerType> Describe() override {
    using enum LoginPartnerType;
    Pass(*facebookButton_, Facebook);
    Pass(*iOSButton_, AppleSignIn);
    Pass(*googleButton_, GoogleSignIn);
    Pass(*guestButton_, GuestSignIn);
    // Returned at once, while the buttons may not be built yet: subscribers hold on to the
    // subject, and the clicks reach them through it later.
    return clicked_;
  }

  // The partner type is copied into both lambdas, which outlive this call, so that four buttons
  // can share one subject: a click on the Google button emits `GoogleSignIn`, which is 2.
  void Pass(Late<IBaseButton>& button, LoginPartnerType partnerType) {
    button.Use(*this, [this, partnerType](IBaseButton& built) {
      built.OnClickAsObservable().Subscribe(*this, [this, partnerType](Unit) { clicked_.OnNext(partnerType); });
    });
  }

  Inject<Late<IBaseButton>> facebookButton_{kFacebookStep1Button};
  Inject<Late<IBaseButton>> googleButton_{kGoogleStep1Button};
  Inject<Late<IBaseButton>> iOSButton_{kAppleStep1Button};
  Inject<Late<IBaseButton>> guestButton_{kGuestPartnerStep1Button};
  Subject<LoginPartnerType> clicked_;
};

// The contract is what tells these otherwise equal streams apart when they are injected; the id,
// given by the installer, picks the button.
template <class Contract>
class ButtonClickedStream final : public AbstractBasicStream<Unit, Contract> {
 public:
  explicit ButtonClickedStream(std::string id) : button_(std::move(id)) {}

 private:
  Observable<Unit> Describe() override {
    button_->Use(*this, [this](IBaseButton& built) {
      built.OnClickAsObservable().Subscribe(*this, [this](Unit) { clicked_.OnNext(); });
    });
    return clicked_;
  }

  Inject<Late<IBaseButton>> button_;
  Subject<Unit> clicked_;
};

using GuestStep1BtnClickedStream = ButtonClickedStream<IGuestStep1BtnClickedStream>;
using PartnerStep2BtnClickedStream = ButtonClickedStream<IPartnerStep2BtnClickedStream>;
using GuestStep2BtnClickedStream = ButtonClickedStream<IGuestStep2BtnClickedStream>;

/// A trigger is lost on an inactive node, so the show waits for the screen to be there.
class PartnerLoginShowController final : public AbstractController {
  void InitializeController() override {
    screen_->Use(*this, [this](PartnerLoginControllerReceiver& screen) {
      // Passed on through a subject of this controller, which exists before the screen does, so
      // that a navigation can start waiting for the enabling before anything is built.
      screen.BecameEnabled().Subscribe(*this, [this](Unit) { screenEnabled_.OnNext(); });
    });
    // With the root active the show goes out at once; otherwise it waits for the next enabling,
    // and `First` ends the wait there, so later enablings do not show the screen again. A new
    // navigation replaces a wait that is still pending, which keeps two early navigations from
    // giving two shows.
    navigationToFacebookLoginStream_
        ->SwitchMap([this] {
          // Null until the screen is built, which counts as inactive.
          Node* root = root_->Get();
          return root && root->IsActiveInHierarchy() ? rx::Return(Unit()) : Observable<Unit>(screenEnabled_).First();
        })
        .Subscribe(*this, [this] { screen_->Get()->ShowSet(); });
  }

  Inject<Late<Node>> root_{kPartnerLoginRoot};
  Inject<IObservable<NavigationToFacebookLogin>> navigationToFacebookLoginStream_;
  Inject<Late<PartnerLoginControllerReceiver>> screen_;
  Subject<Unit> screenEnabled_;
};

class PartnerLoginController final : public AbstractController {
  static constexpr char KeyGoogleWarningTitle[] = "LOGIN_GOOGLE_WARNING_TITLE";
  static constexpr char KeyGoogleWarningDesc[] = "LOGIN_GOOGLE_WARNING_DESC";
  static constexpr char KeyGoogleWarningGoogleConnect[] = "LOGIN_GOOGLE_WARNING_GOOGLE_CONNECT";
  static constexpr char KeyGoogleWarningInvitedConnect[] = "LOGIN_GOOGLE_WARNING_INVITED_CONNECT";
  static constexpr char KeyLoginDescription[] = "LOGIN_SCREEN_DESCRIPTION";

  /// Once, when the screen is there: its root is given when the whole screen, warning included, is built.
  void InitializeController() override {
    // The build sets the texts before the root, so they can be read directly here instead of each
    // being waited for.
    root_->Use(*this, [this](Node&) {
      SetText(*textLoginWarningTitle_, Localize(KeyGoogleWarningTitle));
      SetText(*textLoginWarningDesc_, Localize(KeyGoogleWarningDesc));
      SetText(*textLoginWarningPartner_, Localize(KeyGoogleWarningGoogleConnect));
      SetText(*textLoginWarningAnonymous_, Localize(KeyGoogleWarningInvitedConnect));
      // The partner's name is localized on its own, then put in place of `%PARTNER_NAME%` in the
      // description.
      SetText(*textLoginDescription_,
              Localize(KeyLoginDescription, {{"%PARTNER_NAME%", Localize("LOGIN_RECOMMEND_PARTNER_GOOGLE")}}));
    });
  }

  static void SetText(const Late<Text>& text, const std::string& value) {
    // A text that is not built is skipped and not retried, so this must not run before the build
    // has set it.
    if (Text* built = text.Get()) built->SetText(value);
  }

  Inject<Late<Node>> root_{kPartnerLoginRoot};
  Inject<Late<Text>> textLoginWarningTitle_{kWarningTitle};
  Inject<Late<Text>> textLoginWarningDesc_{kWarningDesc};
  Inject<Late<Text>> textLoginWarningPartner_{kWarningPartner};
  Inject<Late<Text>> textLoginWarningAnonymous_{kWarningGuest};
  Inject<Late<Text>> textLoginDescription_{kDescriptionText};
};

// Hides Apple's entry outright and shows Google's by the service's answer. That answer is read
// once, when the button is built, and later changes to it are not followed.
class PartnerLoginButtonsVisibilityController final : public AbstractController {
  void InitializeController() override {
    AppleSignInButton->Use(*this, [](IBaseButton& button) { button.SetActive(false); });
    GoogleSignInButton->Use(*this,
                            [this](IBaseButton& button) { button.SetActive(visibility_->GoogleLoginVisible()); });
  }

  Inject<Late<IBaseButton>> AppleSignInButton{kAppleStep1Button};
  Inject<Late<IBaseButton>> GoogleSignInButton{kGoogleStep1Button};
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
      // Thrown before the hide below, so an unknown type leaves the screen up. A new partner type
      // needs a case here as well as a button in the stream.
      default: throw ArgumentOutOfRangeException("partnerType", std::to_string(static_cast<int>(partnerType)));
    }
    // Needs no null check: a click can only come from a built button, and the receiver is set
    // before the buttons are.
    screen_->Get()->HideSet();
  }

  Inject<IPartnerStep1BtnClickedStream> clicks_;
  Inject<LoginManager> loginManager_;
  Inject<Late<PartnerLoginControllerReceiver>> screen_;
};

// This guest button starts no sign-in. It opens the warning over the screen and leaves the choice
// to the warning's two buttons.
class GuestStep1BtnClickedController final : public AbstractController {
  void InitializeController() override {
    clicks_->Subscribe(*this, [this] { warning_->Get()->ShowSet(); });
  }

  Inject<IGuestStep1BtnClickedStream> clicks_;
  Inject<Late<LoginWarningPopupControllerReceiver>> warning_;
};

// The player took the warning's offer of Google, so the warning and the screen below it are both
// hidden.
class PartnerStep2BtnClickedController final : public AbstractController {
  void InitializeController() override {
    clicks_->Subscribe(*this, [this] { Handler(); });
  }

  void Handler() {
    loginManager_->SetGoogleLogin();
    warning_->Get()->HideSet();
    screen_->Get()->HideSet();
  }

  Inject<IPartnerStep2BtnClickedStream> clicks_;
  Inject<LoginManager> loginManager_;
  Inject<Late<LoginWarningPopupControllerReceiver>> warning_;
  Inject<Late<PartnerLoginControllerReceiver>> screen_;
};

class GuestStep2BtnClickedController final : public AbstractController {
  void InitializeController() override {
    clicks_->Subscribe(*this, [this] { Handler(); });
  }

  void Handler() {
    loginManager_->SetAnonymousLogin();
    // The warning is not hidden here, because the view hides it when the screen's own hiding
    // begins.
    screen_->Get()->HideSet();
  }

  Inject<IGuestStep2BtnClickedStream> clicks_;
  Inject<LoginManager> loginManager_;
  Inject<Late<PartnerLoginControllerReceiver>> screen_;
};

}  // namespace

void PartnerLoginInstaller::InstallBindings(Container& container) {
  // Takes no id because it names its four buttons itself; the three streams below share one
  // template and get their button's id here.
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
