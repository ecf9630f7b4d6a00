#pragma once

#include <string>

#include "signin/sign_in_records.h"
#include "web/web_callback.h"

// The account's deletion, and its undoing.

namespace zedivi::signin {

/// Each hands on the finished request, which the controller reads, showing its own popup for an answer that does not
/// read.
struct IDeleteAccountService {
  virtual ~IDeleteAccountService() = default;
  virtual void RequestDeleteAccount(web::RequestCallback callback) = 0;
  /// With the token that the refused sign-in gave.
  virtual void ReactivateDeletedAccount(const std::string& userToken, web::RequestCallback callback) = 0;
};

}  // namespace zedivi::signin
