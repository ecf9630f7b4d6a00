#pragma once

#include <optional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "foundation/streams/sign_in_contracts.h"
#include "sdk/facebook.h"
#include "web/web_callback.h"

namespace zedivi::signin {

/// `{owner, listener}`: the wrapper outlives scenes, so a callback ends with its owner.
using FacebookDelegate = web::WebCallback<FacebookAPIResult, FacebookStatus>;

using FacebookStatusEvent = Event<FacebookStatus>;
using FacebookRequestEvent = Event<FacebookAPIResult>;
/// True when the game is shown.
using FacebookHideGameEvent = Event<bool>;

struct FacebookInitilializedSignal {
  FacebookStatus status;
};
struct FacebookLoggedInSignal {
  FacebookStatus status;
};
struct IFacebookInitializedStream : virtual IObservable<FacebookInitilializedSignal> {};
struct IFacebookLoggedInStream : virtual IObservable<FacebookLoggedInSignal> {};

}  // namespace zedivi::signin
