#pragma once

#include <string>

#include "engine/async/task.h"

namespace zedivi::signin {

/// The one way to Google's sign-in. It keeps what the plugin last reported, for the whole run.
class GoogleWrapperAPI final : public Lifetime {
 public:
  static constexpr char NameAndroidJavaAuthentificationManager[] =
      "com.tavelogames.authentification.AuthentificationManager";
  static constexpr int LoginFunction = 1;
  static constexpr int LogoutFunction = 2;
  static constexpr char CallName[] = "Call";
  static constexpr char OperationOverName[] = "operationOver";
  static constexpr char LoginSuccessName[] = "loginSuccess";
  static constexpr char LogoutSuccessName[] = "logoutSuccess";
  static constexpr char GoogleTokenName[] = "idToken";
  static constexpr char GoogleIdName[] = "idGoogle";

  /// The game's OAuth client id, which is a setting.
  static std::string ServerClientId();

  const std::string& GetGoogleToken() const { return googleToken_; }
  /// The account's id, kept as the plugin gave it; nothing reads it yet.
  const std::string& GetGoogleId() const { return googleId_; }
  bool IsGoogleLogged() const { return isLogged_; }

  // One at a time. The callback gets the plugin's own success flag, unless the routine is dropped first.
  Task<> LoginGoogle(Function<void(bool)> callback);
  Task<> LogoutGoogle(Function<void(bool)> callback);

 private:
  static void StartActivity(const char* package, const std::string& param, int toCall);
  Task<> WaitForOperationEnd(void (GoogleWrapperAPI::*callback)(bool), const char* stringSuccess);
  void EndLogin(bool success);
  void EndLogout(bool success);

  std::string googleToken_;
  std::string googleId_;
  bool isLogged_ = false;
  Function<void(bool)> callbackLogin_;
  Function<void(bool)> callbackLogout_;
};

}  // namespace zedivi::signin
