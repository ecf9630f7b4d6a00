/*
 * Simulates the device services, namely sharing, language, hardware, storage and network, each
 * answering from public fields. The fields are read at each call, so a change made in mid-run
 * shows in the next answer.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "sdk/device.h"

namespace zedivi::standin {

struct SimulatedSharing final : sdk::ISharing {
  bool available = true;
  std::vector<sdk::ShareRequest> shared;

  bool IsAvailable() const override { return available; }
  bool Share(const sdk::ShareRequest& request) override {
    if (available) shared.push_back(request);
    return available;
  }
};

struct SimulatedDeviceLocale final : sdk::IDeviceLocale {
  /// Empty to follow the host.
  std::string locale;

  std::string CallStatic(std::string_view pluginClass, std::string_view method) override {
    // The host is asked even when `locale` overrides its answer, so the call is made with both
    // names either way.
    const std::string host = Desktop()->CallStatic(pluginClass, method);
    return locale.empty() ? host : locale;
  }
};

struct SimulatedDeviceHardware final : sdk::IDeviceHardware {
  std::string model = "Simulated phone";
  float dpi = 320;

  std::string Model() override { return model; }
  float Dpi() override { return dpi; }
};

struct SimulatedDeviceStorage final : sdk::IDeviceStorage {
  // 8 × 2^30 = 8,589,934,592 bytes; the shift is done in 64 bits because a 32-bit int cannot hold
  // the result.
  int64_t availableBytes = int64_t{8} << 30;
  bool failing = false;

  int64_t CallStatic(std::string_view pluginClass, std::string_view method) override {
    // A wrong class or method name throws just as `failing` does.
    if (failing || pluginClass != sdk::kStoragePluginClass || method != sdk::kAvailableBytesMethod) {
      throw std::runtime_error("The storage plugin is absent");
    }
    return availableBytes;
  }
};

struct SimulatedDeviceNetwork final : sdk::IDeviceNetwork {
  sdk::NetworkReachability reachability = sdk::NetworkReachability::LocalAreaNetwork;

  sdk::NetworkReachability Reachability() override { return reachability; }
};

}  // namespace zedivi::standin
