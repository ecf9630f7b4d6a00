#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/core/function.h"
#include "sdk/facebook.h"

// The sign-in's parts that the services and the lobby's features ask for: they sit above them, which cannot include
// the sign-in itself.
namespace zedivi::signin {

enum class LoginType { Guest = 0, Facebook = 1, AppleGameCenter = 2, Google = 3, AppleSignIn = 4 };

/// The Facebook session at one moment.
struct FacebookStatus {
  static FacebookStatus CreateFacebookStatus();
  /// Says only whether there is a token.
  std::string ToString() const;

  bool IsInitialized = false;
  bool IsLoggedIn = false;
  std::optional<std::string> UserId;
  std::optional<std::string> AccessToken;
};

/// How an operation ended. The empty one means that there was nothing to do.
struct FacebookAPIResult {
  static FacebookAPIResult CreateFacebookAPIResult(const std::optional<sdk::IFacebook::Outcome>& result);

  std::string Error;
  /// The answer's JSON.
  std::string Text;
  Sprite Texture;
  bool Cancelled = false;
};

using FacebookSharingFinishedEvent = Event<FacebookAPIResult>;

/// What the services and the features read of the sign-in's one way to Facebook's client, and post through it.
struct IFacebookWrapperAPI {
  using StoryCallback = Function<void(const FacebookAPIResult&, const FacebookStatus&)>;

  virtual ~IFacebookWrapperAPI() = default;

  virtual FacebookStatus CurrentFacebookStatus() const = 0;
  /// The Open Graph object of a free gift of `nbChips` chips from `userId`.
  virtual std::string FreeGift(int nbChips, const std::string& userId, int64_t eventId, int giftType) const = 0;
  /// The Open Graph object of an event's reward: `nbChips` chips won by `userId` at rank `userRank` of `groupSize`.
  virtual std::string EventReward(int nbChips, const std::string& userId, int64_t eventId, int userRank,
                                  int groupSize) const = 0;
  /// Asks for the right to publish, then posts the story action `graph` with `data`. `callBack` is not called once
  /// `owner` has ended.
  virtual void FBGraphObject(const std::string& graph, std::map<std::string, std::string> data, Lifetime& owner,
                             StoryCallback callBack) = 0;
};

/// Which player last signed in on this device with each kind. None of these saves the preferences.
struct IActiveLoginsService {
  virtual ~IActiveLoginsService() = default;

  virtual bool HasLoginType(LoginType loginType, const std::string& uid) const = 0;
  virtual void AddLoginType(LoginType loginType, const std::string& uid) = 0;
  /// Gives the kind to fall back on.
  virtual LoginType DeleteLoginType(LoginType loginType, const std::string& uid) = 0;
  virtual void DeleteAllLoginTypes() = 0;
};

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
