#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/async/task.h"

// The dialogs that the system shows on the game's behalf.

namespace zedivi::sdk {

/// The store's own review dialog.
class IInAppReview {
 public:
  struct Outcome {
    /// The name of the error's code; empty for none.
    std::string error;
    /// What a request gives, for the launch.
    std::string reviewInfo;
  };

  /// A desktop has no store: both steps fail.
  static std::shared_ptr<IInAppReview> Desktop();
  virtual ~IInAppReview() = default;

  virtual Task<Outcome> RequestReviewFlow() = 0;
  virtual Task<Outcome> LaunchReviewFlow(std::string reviewInfo) = 0;
};

enum class PermissionStatus { NotRequested = 0, Allowed = 1, Denied = 2, DeniedDontAskAgain = 3, RequestPending = 4 };

class IPermissions {
 public:
  /// A desktop grants everything, and posts no notifications.
  static std::shared_ptr<IPermissions> Desktop();
  virtual ~IPermissions() = default;

  /// A static method of the runtime permissions' plugin class, given a permission's name. Methods without a result
  /// answer false; a "requestPermission" makes the application lose the focus to the system's dialog.
  virtual bool CallStatic(std::string_view plugin, std::string_view method, const std::string& permission) = 0;

  /// Whether this device can post notifications at all, whatever the player has allowed so far.
  virtual bool CanPostNotifications() = 0;
  /// Asks, unless that is already allowed.
  virtual void RequestNotifications() = 0;
  virtual PermissionStatus NotificationStatus() = 0;
};

}  // namespace zedivi::sdk
