#pragma once

#include <string>

#include "signin/sign_in_records.h"

namespace zedivi::signin {

/// The proofs that the partner sign-ins have obtained. Each is empty while there is none.
struct IPartnerCredentials {
  virtual ~IPartnerCredentials() = default;

  virtual std::string FacebookAccessToken() const = 0;
  virtual std::string GoogleToken() const = 0;
  virtual AppleAuthenticationData GetAppleAuthData() const = 0;
};

}  // namespace zedivi::signin
