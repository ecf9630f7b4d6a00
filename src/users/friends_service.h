#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/di/container.h"

namespace zedivi::users {

struct RemoveFriendConfirmed {
  std::string Uid;
  bool Success = false;
};

struct IRemoveFriendsRequestService {
  virtual ~IRemoveFriendsRequestService() = default;

  /// The outcome is also published, as an `IObservable<RemoveFriendConfirmed>`, for every screen that shows the friend.
  virtual Task<RemoveFriendConfirmed> RequestRemoveFriend(std::string uid, CancellationToken token) = 0;
};

/// For a scene that has a web-service client.
struct FriendsServiceInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::users
