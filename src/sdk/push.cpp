/*
 * Supplies push, launch-notification and remote-configuration kits for a device without these
 * services. Only the remote configuration keeps values: SetDefaults replaces its map, and Known
 * returns a copy.
 */
#include "sdk/push.h"

namespace zedivi::sdk {

std::shared_ptr<IPushSuite> IPushSuite::Desktop() {
  struct Absent final : IPushSuite {
    Task<DependencyStatus> CheckDependencies(bool) override { co_return DependencyStatus::NotOnThisPlatform; }
    void LogEvent(const std::string&, const SuiteParameters&) override {}
    void StartCrashReporting(bool) override {}
  };
  return std::make_shared<Absent>();
}

std::shared_ptr<FirebaseBroadcastReceiver> FirebaseBroadcastReceiver::Desktop() {
  struct Absent final : FirebaseBroadcastReceiver {
    std::string GetLaunchNotification() override { return {}; }
  };
  return std::make_shared<Absent>();
}

std::shared_ptr<IRemoteConfig> IRemoteConfig::Desktop() {
  struct Absent final : IRemoteConfig {
    Task<> SetDefaults(Values values) override {
      defaults = std::move(values);
      co_return;
    }
    Task<> Fetch(Seconds) override {
      // Awaiting makes this a coroutine, so the exception ends the task instead of leaving the
      // call to Fetch directly.
      co_await CompletedTask();
      throw std::runtime_error("Remote configuration is not available on this device");
    }
    void ActivateFetched() override {}
    // No fetch or activation changes the map, so these are the last defaults given, or none before
    // that.
    Values Known() override { return defaults; }

    Values defaults;
  };
  return std::make_shared<Absent>();
}

}  // namespace zedivi::sdk
