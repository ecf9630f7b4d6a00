#pragma once

#include "net/handler_scripts.h"
#include "signin/last_player.h"

namespace zedivi::signin {

/// Leaves the table to sign in afresh, with no stored kind of sign-in and no last player.
class InGameFacebookConnect final : public Component {
 public:
  void FacebookConnect();

  Ref<LastPlayerAvatarToPersistentDataScript> lastPlayerAvatar;
  Ref<LastPlayerInfoToPrefsScript> lastPlayerInfo;
  Ref<net::AbstractRequestSenderScript> exitRequest;
  std::vector<Ref<net::AbstractMessengerSO>> messengers;

 private:
  Inject<PersistentData> data_;
};

}  // namespace zedivi::signin
