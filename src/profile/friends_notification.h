#pragma once

#include "engine/di/container.h"
#include "foundation/streams/streams.h"
#include "users/settings.h"

// The option of the player's own profile that says whether the lobby tells of friends who come online.

namespace zedivi::profile {

struct OwnProfilePanel;

/// The option's requests, from the moment that the own profile is built.
class AcceptFriendOnlineNotificationStream final
    : public AbstractHotStream<bool, users::IAcceptFriendOnlineNotificationStream> {
  Observable<bool> Describe() override;

  Inject<OwnProfilePanel> currentPlayerProfileScript_;
};

/// The setting, its stored value and the option's requests.
struct FriendsNotificationCommonInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::profile
