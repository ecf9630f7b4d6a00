#pragma once

#include "engine/scene/node.h"
#include "foundation/streams/streams.h"

// The screen where the player chooses how to sign in. It decides nothing: each choice goes to the `LoginManager`.

namespace zedivi::signin {

/// The ids under which the screen's views are bound.
inline constexpr char kFacebookStep1Button[] = "PartnerLogin/Facebook/PartnerStep1Btn";
inline constexpr char kGoogleStep1Button[] = "PartnerLogin/Google/PartnerStep1Btn";
inline constexpr char kAppleStep1Button[] = "PartnerLogin/Apple/PartnerStep1Btn";
inline constexpr char kGuestPartnerStep1Button[] = "PartnerLogin/Guest/PartnerStep1Btn";
inline constexpr char kGuestStep1Button[] = "PartnerLogin/GuestStep1Btn";
inline constexpr char kPartnerStep2Button[] = "PartnerLogin/PartnerStep2Btn";
inline constexpr char kGuestStep2Button[] = "PartnerLogin/GuestStep2Btn";
inline constexpr char kPartnerLoginRoot[] = "PartnerLogin/Root";
inline constexpr char kWarningTitle[] = "PartnerLogin/Warning/Title";
inline constexpr char kWarningDesc[] = "PartnerLogin/Warning/Desc";
inline constexpr char kWarningPartner[] = "PartnerLogin/Warning/Partner";
inline constexpr char kWarningGuest[] = "PartnerLogin/Warning/Guest";
inline constexpr char kDescriptionText[] = "PartnerLogin/DescriptionText";

class LoginManager;

enum class LoginPartnerType : int32_t { Facebook = 0, AppleSignIn = 1, GoogleSignIn = 2, GuestSignIn = 3 };

/// The lobby's navigation has switched to this screen. It binds an `IObservable` of these.
struct NavigationToFacebookLogin {};

struct IPartnerStep1BtnClickedStream : virtual IObservable<LoginPartnerType> {};
/// The guest button that warns first.
struct IGuestStep1BtnClickedStream : virtual IObservable<Unit> {};
// The warning's two buttons.
struct IPartnerStep2BtnClickedStream : virtual IObservable<Unit> {};
struct IGuestStep2BtnClickedStream : virtual IObservable<Unit> {};

struct PartnerLoginInstaller {
  static void InstallBindings(Container& container);
};

/// The screen's empty canvas, inactive: it waits for `BuildPartnerLogin` at its first showing. The scene's context
/// holds from the start the late views that the installer's streams and controllers use.
Node& AddPartnerLoginCanvas(Node& parent);
/// Fills the canvas with the screen and its warning, and gives their views to the scene's late views.
void BuildPartnerLogin(Node& canvas, LoginManager& loginManager);

}  // namespace zedivi::signin
