/*
 * Passes the game's monitoring calls on to the monitoring kit, which is looked up afresh on every
 * call, so nothing is stored here. Arguments go through unchanged except for the HTTP verb, which
 * becomes the kit's own enum value.
 */
#include "foundation/diagnostics/application_observer.h"

#include "sdk/kits.h"

namespace zedivi::inline foundation {
namespace {

sdk::IMonitoring& Monitoring() { return sdk::Kit<sdk::IMonitoring>(); }

// The match is exact and case-sensitive: "GET" and "POST" have values of their own, while "PUT",
// "get" and an empty verb all become `OTHER`.
sdk::MonitoredMethod MethodOf(std::string_view verb) {
  if (verb == "GET") return sdk::MonitoredMethod::GET;
  return verb == "POST" ? sdk::MonitoredMethod::POST : sdk::MonitoredMethod::OTHER;
}

}  // namespace

void ApplicationObserver::StartSDK(bool enableIntegrationTesting) { Monitoring().Start(enableIntegrationTesting); }
void ApplicationObserver::EndAppStartup(const Properties& properties) { Monitoring().EndAppStartup(properties); }

void ApplicationObserver::StartMoment(const std::string& name, const std::string& identifier, bool allowScreenshot,
                                      const Properties& properties) {
  Monitoring().StartMoment(name, identifier, allowScreenshot, properties);
}

void ApplicationObserver::EndMoment(const std::string& name, const std::string& identifier,
                                    const Properties& properties) {
  Monitoring().EndMoment(name, identifier, properties);
}

void ApplicationObserver::LogErrorMessage(const std::string& message) { Monitoring().LogErrorMessage(message); }
void ApplicationObserver::LogBreadcrumb(const std::string& message) { Monitoring().LogBreadcrumb(message); }
std::string ApplicationObserver::GetDeviceId() { return Monitoring().DeviceId(); }

void ApplicationObserver::LogNetworkRequest(const std::string& url, std::string_view method, int32_t startTime,
                                            int32_t endTime, int32_t bytesReceived, int32_t bytesSent,
                                            int32_t statusCode, const std::string& error) {
  // The record is filled by position. Five `int32_t` values stand in a row, so two of them swapped
  // would still compile and report wrong figures.
  Monitoring().LogNetworkRequest(
      {url, MethodOf(method), startTime, endTime, bytesReceived, bytesSent, statusCode, error});
}

void ApplicationObserver::SetUserAsPayer() { Monitoring().SetUserAsPayer(); }

}  // namespace zedivi::inline foundation
