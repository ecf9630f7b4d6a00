/*
 * Reads Game Center's local player at a frame's end and reports whether there is one.
 */
#include "signin/partners/apple.h"

#include "engine/async/waits.h"
#include "sdk/kits.h"

namespace zedivi::signin {

Task<> GameCenterAuthentication::AppleLogin(Function<void(bool)> callBackLogin) {
  callBackLogin_ = std::move(callBackLogin);
  co_await EndOfFrame();
  const auto player = sdk::Kit<sdk::IGameCenter>().LocalPlayer();
  isLoggedIn_ = player.has_value();
  if (player) appleAuthData_ = *player;
  // When two requests wait, the first to wake answers the later one's callback and the second
  // finds none.
  if (const auto callback = std::exchange(callBackLogin_, {})) callback(isLoggedIn_);
}

}  // namespace zedivi::signin
