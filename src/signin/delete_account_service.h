#pragma once

#include <string>

#include "signin/sign_in_records.h"
#include "web/web_callback.h"

// The account's deletion, and its undoing.

namespace zedivi::signin {

/// The controller shows its own popup for an answer that does not read.
struct IDeleteAccountService {
  virtual ~IDeleteAccountService() = default;
  virtual void RequestDeleteAccount(web::AnswerOrErrorCallback<DeleteAccountAnswer> callback) = 0;
  /// With the token that the refused sign-in gave.
  virtual void ReactivateDeletedAccount(const std::string& userToken,
                                        web::AnswerOrErrorCallback<ReactivateDeletedAccountAnswer> callback) = 0;
};

}  // namespace zedivi::signin
