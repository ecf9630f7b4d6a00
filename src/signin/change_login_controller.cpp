/*
 * Carries out a change of sign-in: it stores the kind to use next, signs out of the partners,
 * announces the change and loads the loading scene. SwitchTo goes through Disconnect and
 * CleanAndRestart, while the return to a previous login and the restart without cleaning go
 * straight to RestartSignIn and leave the partners signed in.
 */
#include "signin/change_login_controller.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "foundation/session/const.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "signin/active_logins.h"
#include "signin/facebook/facebook_wrapper.h"
#include "signin/partners/google_wrapper.h"
#include "signin/setting_keys.h"

namespace zedivi::signin {
void MarkIntentionalDisconnection() {
  Prefs().SetInt(signin::kJustIntentionallyDisconnectedFromLobbyKey, 0);
  Prefs().Save();
}

void RestartSignIn(PersistentData& data) {
  // Cleared before the load is requested, so code that the load runs already sees the login as not
  // over.
  data.LoginOver = false;
  Scenes().Load(Const::LevelLoading);
}

void ChangeLoginController::SwitchTo(LoginType loginType) {
  // Stored first, because Disconnect saves the preferences and may restart before it returns.
  LoginTypePrefHelper::Set(loginType);
  Disconnect();
}

void ChangeLoginController::TryToConnectWithPreviousLogin(LoginType loginType) {
  // Neither the deletion nor Set saves, so the one Save below writes both. If Google is dropped
  // and Facebook's record has the same uid, the next start uses Facebook.
  LoginTypePrefHelper::Set(
      activeLoginsService_->DeleteLoginType(loginType, config_->GetStringRaw(PersistentData::UidKey)));
  Prefs().Save();
  RestartSignIn(*data_);
}

void ChangeLoginController::UIRestartClickedWithoutUserCleaning() {
  // Listeners to Logout and BeforeRestart hear nothing on this path.
  Publish<BeforeRestartWithoutUserCleaning>();
  RestartSignIn(*data_);
}

void ChangeLoginController::Disconnect() {
  MarkIntentionalDisconnection();
  const FacebookStatus facebook = facebookWrapper_->CurrentFacebookStatus();
  if (facebook.IsInitialized && facebook.IsLoggedIn) facebookWrapper_->FBLogout();
  // Announced after Facebook's logout call but before Google's begins, so listeners must not
  // expect Google to be signed out yet.
  Publish<Logout>();
  if (!googleWrapper_->IsGoogleLogged()) return CleanAndRestart();
  googleWrapper_
      ->LogoutGoogle([this](bool success) {
        // The restart waits for Google's answer but not for its success: a failed logout is only
        // logged.
        LogDebug("GoogleLogout answer: {0}", success);
        CleanAndRestart();
      })
      .Forget(*this);
}

bool ChangeLoginController::IsOffered(SignInPartner partner) const {
  switch (partner) {
    case SignInPartner::Facebook: return partnerButtons_->FacebookLoginVisible();
    case SignInPartner::Google: return partnerButtons_->GoogleLoginVisible();
    case SignInPartner::Apple: return partnerButtons_->AppleLoginVisible();
  }
  return false;
}

// Does not ask IsOffered, so the caller must check that first. A value that no case names does
// nothing.
void ChangeLoginController::ConnectWith(SignInPartner partner) {
  switch (partner) {
    case SignInPartner::Facebook: return TryToConnectWithFacebook();
    case SignInPartner::Google: return TryToConnectWithGoogle();
    case SignInPartner::Apple: return TryToConnectWithApple();
  }
}

void ChangeLoginController::CleanAndRestart() {
  Publish<BeforeRestart>();
  RestartSignIn(*data_);
}

void ActiveLoginsInstaller::InstallBindings(Container& container) {
  container.Bind<ActiveLoginsService>().WithoutSelf();
  container.Bind<PartnerButtonVisibilityService>().WithoutSelf();
  // A new signal needs its observable in this list as well as a SignalSubject base on the
  // controller.
  BindController<ChangeLoginController>(container)
      .As<IObservable<Logout>, IObservable<BeforeRestart>, IObservable<BeforeRestartWithoutUserCleaning>>();
}

}  // namespace zedivi::signin
