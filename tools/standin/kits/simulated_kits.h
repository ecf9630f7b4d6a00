#pragma once

#include <memory>

#include "sdk/kits.h"
#include "standin/kits/simulated_ad_network.h"
#include "standin/kits/simulated_attribution.h"
#include "standin/kits/simulated_device.h"
#include "standin/kits/simulated_facebook.h"
#include "standin/kits/simulated_monitoring.h"
#include "standin/kits/simulated_push.h"
#include "standin/kits/simulated_sign_in.h"
#include "standin/kits/simulated_store.h"

namespace zedivi::standin {

/// The simulated form of every outside kit. They outlive an application, so one set serves it across restarts.
struct SimulatedKits {
  // Made out of line, so that a file that holds a set does not build every kit's functions again.
  SimulatedKits();

  std::shared_ptr<SimulatedAttribution> attribution = std::make_shared<SimulatedAttribution>();
  std::shared_ptr<SimulatedFacebook> facebook = std::make_shared<SimulatedFacebook>();
  std::shared_ptr<SimulatedGoogle> google = std::make_shared<SimulatedGoogle>();
  std::shared_ptr<SimulatedApple> apple = std::make_shared<SimulatedApple>();
  std::shared_ptr<SimulatedGameCenter> gameCenter = std::make_shared<SimulatedGameCenter>();
  std::shared_ptr<SimulatedPush> push = std::make_shared<SimulatedPush>();
  std::shared_ptr<SimulatedPermissions> permissions = std::make_shared<SimulatedPermissions>();
  std::shared_ptr<SimulatedRemoteConfig> remoteConfig = std::make_shared<SimulatedRemoteConfig>();
  std::shared_ptr<SimulatedDeviceLocale> locale = std::make_shared<SimulatedDeviceLocale>();
  std::shared_ptr<SimulatedMonitoring> monitoring = std::make_shared<SimulatedMonitoring>();
  std::shared_ptr<SimulatedDeviceNetwork> network = std::make_shared<SimulatedDeviceNetwork>();
  std::shared_ptr<SimulatedSharing> sharing = std::make_shared<SimulatedSharing>();
  std::shared_ptr<SimulatedDeviceStorage> storage = std::make_shared<SimulatedDeviceStorage>();
  std::shared_ptr<SimulatedStore> store = std::make_shared<SimulatedStore>();
  std::shared_ptr<SimulatedDeviceHardware> hardware = std::make_shared<SimulatedDeviceHardware>();
  std::shared_ptr<SimulatedAdNetwork> ads = std::make_shared<SimulatedAdNetwork>();

  /// Call it once the application exists and before the game starts.
  void Install() const;
};

}  // namespace zedivi::standin
