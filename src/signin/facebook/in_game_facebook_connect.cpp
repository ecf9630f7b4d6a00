/*
 * The disconnection is marked as intentional before the exit request and the messengers'
 * disconnection, and sign-in restarts last, after the stored player is cleared.
 */
#include "signin/facebook/in_game_facebook_connect.h"

#include "signin/active_logins.h"
#include "signin/change_login_controller.h"

namespace zedivi::signin {

void InGameFacebookConnect::FacebookConnect() {
  LoginTypePrefHelper::Delete();
  MarkIntentionalDisconnection();
  exitRequest->SendRequest();
  lastPlayerAvatar->ClearPlayerAvatar();
  lastPlayerInfo->ClearPlayerInfo();
  for (const auto& messenger : messengers) messenger->Disconnect();
  RestartSignIn(*data_);
}

}  // namespace zedivi::signin
