#pragma once

#include "engine/async/waits.h"
#include "sdk/prompts.h"
#include "sdk/push.h"

namespace zedivi::standin {

/// Raise `tokenReceived` to give the game a token. It keeps the launch notification too.
struct SimulatedPush final : sdk::IPushSuite, sdk::FirebaseBroadcastReceiver {
  sdk::DependencyStatus status = sdk::DependencyStatus::Available;
  std::string launchNotification;

  int checks = 0;
  bool reportsCrashes = false;
  std::vector<std::string> events;

  Task<sdk::DependencyStatus> CheckDependencies(bool) override {
    ++checks;
    co_await NextFrame();
    co_return status;
  }
  std::string GetLaunchNotification() override { return std::exchange(launchNotification, {}); }
  void LogEvent(const std::string& name, const sdk::SuiteParameters&) override { events.push_back(name); }
  void StartCrashReporting(bool) override { reportsCrashes = true; }
};

/// A device's permissions: every runtime permission granted, as on a computer, and notifications only once
/// `canNotify` says that the device can post them; asking for them then allows them.
struct SimulatedPermissions final : sdk::IPermissions {
  bool canNotify = false;
  int notificationRequests = 0;

  bool CallStatic(std::string_view, std::string_view method, const std::string&) override {
    return method == "hasPermission";
  }
  bool CanPostNotifications() override { return canNotify; }
  void RequestNotifications() override {
    ++notificationRequests;
    if (canNotify) status_ = sdk::PermissionStatus::Allowed;
  }
  sdk::PermissionStatus NotificationStatus() override { return status_; }

 private:
  sdk::PermissionStatus status_ = sdk::PermissionStatus::NotRequested;
};

struct SimulatedRemoteConfig final : sdk::IRemoteConfig {
  Values remote;
  Seconds fetchTime = 100ms;

  Task<> SetDefaults(Values defaults) override {
    co_await NextFrame();
    defaults_ = std::move(defaults);
  }
  Task<> Fetch(Seconds) override {
    co_await DelayUnscaled(fetchTime);
    fetched_ = remote;
  }
  void ActivateFetched() override { active_ = fetched_; }
  Values Known() override {
    Values known = active_;
    known.insert(defaults_.begin(), defaults_.end());
    return known;
  }

 private:
  Values defaults_, fetched_, active_;
};

}  // namespace zedivi::standin
