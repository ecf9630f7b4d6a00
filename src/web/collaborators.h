#pragma once

#include <string>

#include "engine/core/lifetime.h"
#include "web/records/sign_in.h"

// What `Webservice` needs of the features above it.

namespace zedivi::web {

/// The popup that tells of a call that failed for good.
struct IWebserviceErrorPopup {
  virtual ~IWebserviceErrorPopup() = default;

  /// Calls that fail together each ask for it: it should show once.
  virtual void Show() = 0;
  /// Replaces every earlier handler. It runs once the popup has closed.
  virtual void SetCloseHandler(Lifetime& owner, Action handler) = 0;
};

/// The proofs that the partner sign-ins have obtained. Each is empty while there is none.
struct IPartnerCredentials {
  virtual ~IPartnerCredentials() = default;

  virtual std::string FacebookAccessToken() const = 0;
  virtual std::string GoogleToken() const = 0;
  virtual AppleAuthenticationData GetAppleAuthData() const = 0;
};

}  // namespace zedivi::web
