#pragma once

#include "engine/async/task.h"
#include "signin/sign_in_records.h"

namespace zedivi::signin {

/// Game Center's word on who is playing.
class GameCenterAuthentication final : public Lifetime {
 public:
  /// Calls back at the end of the frame; with false wherever there is no Game Center. A request made while another
  /// waits takes its place: only the later one is answered.
  Task<> AppleLogin(Function<void(bool)> callBackLogin);
  const signin::AppleAuthenticationData& GetAppleAuthData() const { return appleAuthData_; }
  /// What the last request answered.
  bool IsAppleLogged() const { return isLoggedIn_; }

 private:
  signin::AppleAuthenticationData appleAuthData_;
  Function<void(bool)> callBackLogin_;
  bool isLoggedIn_ = false;
};

/// The Apple user of the current sign-in.
struct AppleSigninInfoAsset final : Lifetime {
  std::string AppleSigninInfoUserId;
};

}  // namespace zedivi::signin
