#include "sdk/prompts.h"

namespace zedivi::sdk {

std::shared_ptr<IInAppReview> IInAppReview::Desktop() {
  struct Absent final : IInAppReview {
    Task<Outcome> RequestReviewFlow() override { return TaskFromResult(Outcome{.error = "StoreNotFound"}); }
    Task<Outcome> LaunchReviewFlow(std::string) override { return RequestReviewFlow(); }
  };
  return std::make_shared<Absent>();
}

std::shared_ptr<IPermissions> IPermissions::Desktop() {
  struct Granted final : IPermissions {
    bool HasPermission(const std::string&) override { return true; }
    bool ShouldShowRequestPermissionRationale(const std::string&) override { return false; }
    void RequestPermission(const std::string&) override {}
    bool CanPostNotifications() override { return false; }
    void RequestNotifications() override {}
    PermissionStatus NotificationStatus() override { return PermissionStatus::NotRequested; }
  };
  return std::make_shared<Granted>();
}

}  // namespace zedivi::sdk
