#pragma once

#include <optional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "sdk/facebook.h"
#include "web/web_callback.h"

namespace zedivi::signin {

/// The session at one moment.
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

/// `{owner, listener}`: the wrapper outlives scenes, so a callback ends with its owner.
using FacebookDelegate = web::WebCallback<FacebookAPIResult, FacebookStatus>;

using FacebookStatusEvent = Event<FacebookStatus>;
using FacebookRequestEvent = Event<FacebookAPIResult>;
/// True when the game is shown.
using FacebookHideGameEvent = Event<bool>;
using FacebookSharingFinishedEvent = Event<FacebookAPIResult>;

struct FacebookInitilializedSignal {
  FacebookStatus status;
};
struct FacebookLoggedInSignal {
  FacebookStatus status;
};
struct IFacebookInitializedStream : virtual IObservable<FacebookInitilializedSignal> {};
struct IFacebookLoggedInStream : virtual IObservable<FacebookLoggedInSignal> {};

}  // namespace zedivi::signin
