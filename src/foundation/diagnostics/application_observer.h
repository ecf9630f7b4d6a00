#pragma once

#include <string_view>

#include "sdk/monitoring.h"

namespace zedivi::inline foundation {

/// The game's one way into the monitoring kit.
struct ApplicationObserver {
  using Properties = sdk::MonitoringProperties;

  static void StartSDK(bool enableIntegrationTesting = false);
  static void EndAppStartup(const Properties& properties = {});
  static void StartMoment(const std::string& name, const std::string& identifier = {}, bool allowScreenshot = true,
                          const Properties& properties = {});
  static void EndMoment(const std::string& name, const std::string& identifier = {}, const Properties& properties = {});
  static void LogBreadcrumb(const std::string& message);
  static void LogErrorMessage(const std::string& message);
  static std::string GetDeviceId();
  /// `method` is the HTTP verb ("GET"); the times are milliseconds of the unscaled clock.
  static void LogNetworkRequest(const std::string& url, std::string_view method, int32_t startTime, int32_t endTime,
                                int32_t bytesReceived, int32_t bytesSent, int32_t statusCode, const std::string& error);
  static void SetUserAsPayer();
};

}  // namespace zedivi::inline foundation
