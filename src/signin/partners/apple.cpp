#include "signin/partners/apple.h"

#include "engine/async/waits.h"
#include "sdk/kits.h"

namespace zedivi::signin {

Task<> GameCenterAuthentication::AppleLogin(Function<void(bool)> callBackLogin) {
  co_await EndOfFrame();
  const auto player = sdk::Kit<sdk::IGameCenter>().LocalPlayer();
  if (player) appleAuthData_ = *player;
  callBackLogin(player.has_value());
}

}  // namespace zedivi::signin
