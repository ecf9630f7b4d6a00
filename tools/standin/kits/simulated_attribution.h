/*
 * Stands in for the attribution service by recording calls in public containers, in call order,
 * with the session parameters kept in a map that a reset empties. Revenue from tracked events and
 * from ad impressions goes into the same list, so `revenues` does not line up by index with
 * `events`.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "sdk/attribution.h"

namespace zedivi::standin {

/// Keeps what it is told, for a test to read.
struct SimulatedAttribution final : sdk::IAttribution {
  std::string deviceId = "simulated-attribution";
  bool refusesAdRevenue = false;

  std::vector<sdk::AttributionConfig> starts;
  std::vector<std::string> events;
  std::vector<sdk::Revenue> revenues;
  std::vector<std::string> pushTokens;
  std::map<std::string, std::string> sessionParameters;

  void Start(const sdk::AttributionConfig& config) override { starts.push_back(config); }
  void TrackEvent(const std::string& token, const std::optional<sdk::Revenue>& revenue) override {
    events.push_back(token);
    if (revenue) revenues.push_back(*revenue);
  }
  void TrackAdRevenue(const sdk::AdRevenue& ad) override {
    // Thrown before anything is recorded, so a refused impression leaves `revenues` as it was.
    if (refusesAdRevenue) throw std::invalid_argument("The impression was refused");
    revenues.push_back(ad.revenue);
  }
  void SetPushToken(const std::string& token) override { pushTokens.push_back(token); }
  std::string DeviceId() override { return deviceId; }
  void AddSessionParameter(const std::string& name, const std::string& value) override {
    sessionParameters[name] = value;
  }
  void ResetSessionParameters() override { sessionParameters.clear(); }
};

}  // namespace zedivi::standin
