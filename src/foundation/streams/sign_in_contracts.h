#pragma once

// The sign-in's parts that the lobby's features ask for: they sit above the features, which cannot include the
// sign-in itself.
namespace zedivi::signin {

enum class LoginType { Guest = 0, Facebook = 1, AppleGameCenter = 2, Google = 3, AppleSignIn = 4 };

/// Changes how the player signs in. Each operation restarts from the loading scene.
struct IChangeLoginController {
  virtual ~IChangeLoginController() = default;

  virtual void TryToConnectWithFacebook() = 0;
  virtual void TryToConnectWithApple() = 0;
  virtual void TryToConnectWithGoogle() = 0;
  virtual void TryToConnectWithGuestOnly() = 0;
  /// Drops one partner and falls back on what is left.
  virtual void TryToConnectWithPreviousLogin(LoginType loginType) = 0;
  virtual void UIRestartClickedWithoutUserCleaning() = 0;
  /// Logs out of the partners.
  virtual void Disconnect() = 0;
};

/// Which partners a screen may offer.
struct IPartnerButtonVisibilityService {
  virtual ~IPartnerButtonVisibilityService() = default;

  virtual bool AppleLoginVisible() const = 0;
  virtual bool GoogleLoginVisible() const = 0;
  virtual bool FacebookLoginVisible() const = 0;
};

}  // namespace zedivi::signin
