#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace zedivi::sdk {

/// `NotOnThisPlatform` is no fault: the device has no such service to repair.
enum class DependencyStatus { Available, Unavailable, NotOnThisPlatform };

using SuiteParameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

/// Push messaging, with the analytics log and the crash reporting that come with it.
class IPushSuite {
 public:
  static std::shared_ptr<IPushSuite> Desktop();
  virtual ~IPushSuite() = default;

  virtual Task<DependencyStatus> CheckDependencies(bool repair) = 0;
  virtual void LogEvent(const std::string& name, const SuiteParameters& parameters) = 0;
  virtual void StartCrashReporting(bool verbose) = 0;

  /// The device's registration token.
  Event<std::string> tokenReceived;
};

/// Keeps the notification that launched the game, where the device's system hands it over.
class FirebaseBroadcastReceiver {
 public:
  /// No system hands one over: there is never a launch notification.
  static std::shared_ptr<FirebaseBroadcastReceiver> Desktop();
  virtual ~FirebaseBroadcastReceiver() = default;

  /// The JSON text of the notification that launched the game, once; then, and otherwise, empty.
  virtual std::string GetLaunchNotification() = 0;
};

/// Values set from afar, as texts.
class IRemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;

  /// Knows only the defaults, and fails to fetch.
  static std::shared_ptr<IRemoteConfig> Desktop();
  virtual ~IRemoteConfig() = default;

  virtual Task<> SetDefaults(Values defaults) = 0;
  virtual Task<> Fetch(Seconds cacheExpiry) = 0;
  virtual void ActivateFetched() = 0;
  /// The activated values, over the defaults.
  virtual Values Known() = 0;
};

}  // namespace zedivi::sdk
