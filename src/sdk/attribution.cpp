/*
 * Gives a computer an attribution service that accepts every call and discards it, so callers need
 * no platform check; the empty device id reads the same as one not yet given.
 */
#include "sdk/attribution.h"

namespace zedivi::sdk {

std::shared_ptr<IAttribution> IAttribution::Desktop() {
  struct Absent final : IAttribution {
    void Start(const AttributionConfig&) override {}
    void TrackEvent(const std::string&, const std::optional<Revenue>&) override {}
    void TrackAdRevenue(const AdRevenue&) override {}
    void SetPushToken(const std::string&) override {}
    std::string DeviceId() override { return {}; }
    void AddSessionParameter(const std::string&, const std::string&) override {}
    void ResetSessionParameters() override {}
  };
  return std::make_shared<Absent>();
}

}  // namespace zedivi::sdk
