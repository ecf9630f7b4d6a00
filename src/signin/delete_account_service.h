#pragma once

#include <string>

#include "web/web_callback.h"

// The account's deletion, and its undoing.

namespace zedivi::signin {

struct IDeleteAccountService {
  virtual ~IDeleteAccountService() = default;
  virtual void RequestDeleteAccount(web::RequestCallback callback) = 0;
  /// With the token that the refused sign-in gave.
  virtual void ReactivateDeletedAccount(const std::string& userToken, web::RequestCallback callback) = 0;
};

}  // namespace zedivi::signin
