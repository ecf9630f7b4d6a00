/*
 * Runs Google's sign-in and sign-out through a plugin that reports by flags and texts. Each
 * request stores its callback, starts the activity, then polls at the end of each frame until the
 * plugin says the operation is over. The results are copied into the fields before the matching
 * end method updates the logged state and calls back.
 */
#include "signin/partners/google_wrapper.h"

#include "engine/async/waits.h"
#include "foundation/config/config_asset.h"
#include "sdk/kits.h"
#include "sdk/sign_in.h"
#include "signin/setting_keys.h"

namespace zedivi::signin {

std::string GoogleWrapperAPI::ServerClientId() { return MainConfig().GetString(signin::kGoogleServerClientIdKey); }

Task<> GoogleWrapperAPI::LoginGoogle(Function<void(bool)> callback) {
  callbackLogin_ = std::move(callback);
  StartActivity(NameAndroidJavaAuthentificationManager, ServerClientId(), LoginFunction);
  co_await WaitForOperationEnd(&GoogleWrapperAPI::EndLogin, LoginSuccessName);
}

Task<> GoogleWrapperAPI::LogoutGoogle(Function<void(bool)> callback) {
  callbackLogout_ = std::move(callback);
  StartActivity(NameAndroidJavaAuthentificationManager, ServerClientId(), LogoutFunction);
  co_await WaitForOperationEnd(&GoogleWrapperAPI::EndLogout, LogoutSuccessName);
}

void GoogleWrapperAPI::StartActivity(const char* package, const std::string& param, int toCall) {
  sdk::Kit<sdk::IGoogleSignInPlugin>().Call(package, CallName, param, toCall);
}

Task<> GoogleWrapperAPI::WaitForOperationEnd(void (GoogleWrapperAPI::*callback)(bool), const char* stringSuccess) {
  auto& plugin = sdk::Kit<sdk::IGoogleSignInPlugin>();
  do {
    co_await EndOfFrame();
  } while (!plugin.ReadFlag(OperationOverName));
  const bool success = plugin.ReadFlag(stringSuccess);
  // Read after a failure too, so a failed operation also replaces the earlier token and id.
  googleToken_ = plugin.ReadText(GoogleTokenName);
  googleId_ = plugin.ReadText(GoogleIdName);
  (this->*callback)(success);
}

void GoogleWrapperAPI::EndLogin(bool success) {
  // A success without a token does not count as logged in, though the callback still gets true.
  isLogged_ = success && !googleToken_.empty();
  // Emptied before the call, so a callback that starts another login does not lose the one it
  // stores.
  if (const auto callback = std::exchange(callbackLogin_, nullptr)) callback(success);
}

void GoogleWrapperAPI::EndLogout(bool success) {
  isLogged_ = false;
  if (const auto callback = std::exchange(callbackLogout_, nullptr)) callback(success);
}

}  // namespace zedivi::signin
