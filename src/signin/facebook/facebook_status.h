#pragma once

#include <optional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "foundation/streams/sign_in_contracts.h"
#include "sdk/facebook.h"
#include "web/web_callback.h"

namespace zedivi::signin {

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
