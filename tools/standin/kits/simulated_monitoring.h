#pragma once

#include <vector>

#include "engine/core/bounded.h"
#include "sdk/monitoring.h"

namespace zedivi::standin {

/// Keeps what it is told, for a test to read: of each record, at most the newest `kKept` entries.
struct SimulatedMonitoring final : sdk::IMonitoring {
  static constexpr size_t kKept = 2'000;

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
    AppendBounded(startedMoments, name, kKept);
  }
  void EndMoment(const std::string& name, const std::string&, const sdk::MonitoringProperties&) override {
    AppendBounded(endedMoments, name, kKept);
  }
  void LogBreadcrumb(const std::string& message) override { AppendBounded(breadcrumbs, message, kKept); }
  void LogErrorMessage(const std::string& message) override { AppendBounded(errors, message, kKept); }
  void LogNetworkRequest(const sdk::MonitoredRequest& request) override { AppendBounded(requests, request, kKept); }
  void SetUserAsPayer() override { payer = true; }
  std::string DeviceId() override { return "simulated-device"; }
};

}  // namespace zedivi::standin
