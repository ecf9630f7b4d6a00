#pragma once

#include <vector>

#include "sdk/monitoring.h"

namespace zedivi::standin {

/// Keeps what it is told, for a test to read.
struct SimulatedMonitoring final : sdk::IMonitoring {
  bool started = false;
  bool startupEnded = false;
  bool payer = false;
  /// The names of the moments, in the order in which they started and ended.
  std::vector<std::string> startedMoments;
  std::vector<std::string> endedMoments;
  std::vector<std::string> breadcrumbs;
  std::vector<std::string> errors;
  std::vector<sdk::MonitoredRequest> requests;

  void Start(bool) override { started = true; }
  void EndAppStartup(const sdk::MonitoringProperties&) override { startupEnded = true; }
  void StartMoment(const std::string& name, const std::string&, bool, const sdk::MonitoringProperties&) override {
    startedMoments.push_back(name);
  }
  void EndMoment(const std::string& name, const std::string&, const sdk::MonitoringProperties&) override {
    endedMoments.push_back(name);
  }
  void LogBreadcrumb(const std::string& message) override { breadcrumbs.push_back(message); }
  void LogErrorMessage(const std::string& message) override { errors.push_back(message); }
  void LogNetworkRequest(const sdk::MonitoredRequest& request) override { requests.push_back(request); }
  void SetUserAsPayer() override { payer = true; }
  std::string DeviceId() override { return "simulated-device"; }
};

}  // namespace zedivi::standin
