/*
 * Stands in for the system's dialogs on a desktop: nothing is shown, and each question gets a
 * fixed answer.
 */
#include "sdk/prompts.h"

namespace zedivi::sdk {

std::shared_ptr<IInAppReview> IInAppReview::Desktop() {
  struct Absent final : IInAppReview {
    Task<Outcome> RequestReviewFlow() override { return TaskFromResult(Outcome{.error = "StoreNotFound"}); }
    // The review info is ignored, so a launch fails with the same StoreNotFound as a request.
    Task<Outcome> LaunchReviewFlow(std::string) override { return RequestReviewFlow(); }
  };
  return std::make_shared<Absent>();
}

std::shared_ptr<IPermissions> IPermissions::Desktop() {
  struct Granted final : IPermissions {
    bool CallStatic(std::string_view, std::string_view method, const std::string&) override {
      // Only the check answers true; requestPermission gives false, as methods without a result
      // do.
      return method == "hasPermission";
    }
    bool CanPostNotifications() override { return false; }
    void RequestNotifications() override {}
    PermissionStatus NotificationStatus() override { return PermissionStatus::NotRequested; }
  };
  return std::make_shared<Granted>();
}

}  // namespace zedivi::sdk
