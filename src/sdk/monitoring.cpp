/*
 * Gives a desktop a monitoring kit whose calls do nothing, so code that reports to it runs
 * unchanged without a service.
 */
#include "sdk/monitoring.h"

namespace zedivi::sdk {
namespace {

// The overrides are private because calls arrive through IMonitoring, where the same methods are
// public.
class NoMonitoring final : public IMonitoring {
  void Start(bool) override {}
  void EndAppStartup(const MonitoringProperties&) override {}
  void StartMoment(const std::string&, const std::string&, bool, const MonitoringProperties&) override {}
  void EndMoment(const std::string&, const std::string&, const MonitoringProperties&) override {}
  void LogBreadcrumb(const std::string&) override {}
  void LogErrorMessage(const std::string&) override {}
  void LogNetworkRequest(const MonitoredRequest&) override {}
  void SetUserAsPayer() override {}
  std::string DeviceId() override { return {}; }
};

}  // namespace

std::shared_ptr<IMonitoring> IMonitoring::Desktop() { return std::make_shared<NoMonitoring>(); }

}  // namespace zedivi::sdk
