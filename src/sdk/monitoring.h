/*
 * Defines what the game can report to a performance-monitoring service: app startup, named
 * moments, breadcrumbs, errors and network requests. A moment is opened and closed by separate
 * calls, while a request is reported whole in one record.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace zedivi::sdk {

using MonitoringProperties = std::map<std::string, std::string>;

enum class MonitoredMethod { OTHER, GET, POST };

struct MonitoredRequest {
  std::string url;
  MonitoredMethod method = MonitoredMethod::OTHER;
  // Start and end share a unit, so their difference is the request's duration.
  int64_t startMilliseconds = 0;
  int64_t endMilliseconds = 0;
  int32_t bytesReceived = 0;
  int32_t bytesSent = 0;
  int32_t statusCode = 0;
  std::string error;
};

/// The performance-monitoring service. The game reaches it through `ApplicationObserver` only.
class IMonitoring {
 public:
  /// Records nothing and knows no device.
  static std::shared_ptr<IMonitoring> Desktop();
  virtual ~IMonitoring() = default;

  virtual void Start(bool enableIntegrationTesting) = 0;
  virtual void EndAppStartup(const MonitoringProperties& properties) = 0;
  virtual void StartMoment(const std::string& name, const std::string& identifier, bool allowScreenshot,
                           const MonitoringProperties& properties) = 0;
  // Takes a name and identifier as StartMoment does; the screenshot choice is made only there.
  virtual void EndMoment(const std::string& name, const std::string& identifier,
                         const MonitoringProperties& properties) = 0;
  virtual void LogBreadcrumb(const std::string& message) = 0;
  virtual void LogErrorMessage(const std::string& message) = 0;
  virtual void LogNetworkRequest(const MonitoredRequest& request) = 0;
  virtual void SetUserAsPayer() = 0;
  // May be empty, as the desktop's is.
  virtual std::string DeviceId() = 0;
};

}  // namespace zedivi::sdk
