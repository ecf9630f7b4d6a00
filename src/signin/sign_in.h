#pragma once

#include "signin/login_manager.h"
#include "signin/screens/partner_login.h"
#include "signin/screens/sign_in_panels.h"

namespace zedivi::ui {
struct IPopupManager;
}

namespace zedivi::signin {

/// The project's share: the partners' wrappers and what the web client and the avatars need of them, the record of
/// sign-ins, `IChangeLoginController` and its three signals. It needs the configuration and `PersistentData`.
void InstallSignIn(Node& projectRoot);

/// What the lobby has to wire. The three screens start inactive, and its navigation shows each on the manager's event.
/// Each is built at its first showing.
struct SignIn {
  /// Raises `AtLoginEnd` when the lobby may start. Back from a game nothing is asked, and only `loginOverEvent` is
  /// raised.
  LoginManager& manager;
  /// For `ShowFacebookCanvasLoginEvent`; the navigation then publishes a `NavigationToFacebookLogin`. Empty until
  /// `buildPartnerScreen` fills it, in a context of its own on it, before it first shows.
  Node& partnerScreen;
  Function<void(Node&)> buildPartnerScreen;
  /// For `ShowFirstConnectionPopupEvent`. Empty until `buildFirstLoginPopup` fills it, as `partnerScreen`.
  Node& firstLoginPopup;
  Function<void(Node&)> buildFirstLoginPopup;
  /// For `ShowLoginChangeAccountConfirmationPopupEvent`. Empty until `buildSwitchAccountConfirmation` fills it, as
  /// `partnerScreen`; the navigation leaves it on the `answered` of the script that the builder gives.
  Node& switchAccountConfirmation;
  Function<CanvasLoginConfirmSwitchAccountScript&(Node&)> buildSwitchAccountConfirmation;
};

/// The lobby's sign-in, which starts with the scene. It binds the three login streams, the last player's scripts,
/// `IDeleteAccountController`, `SupportService`, `MailToSupport` and `CheckFacebookFriendsPermissionScript`, and needs
/// the scene's `Webservice` and back key.
SignIn BuildSignIn(Node& parent, ui::IPopupManager& popups);

/// What the player's options reach in either scene: `IDeleteAccountController`, the privacy address, `SupportService`,
/// `MailToSupport` and `CheckFacebookFriendsPermissionScript`.
void AddAccountServices(Node& node, ui::IPopupManager& popups);

}  // namespace zedivi::signin
