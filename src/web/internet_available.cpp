/*
 * Reads the device's network reachability on request, and republishes it as a property in each
 * update phase.
 */
#include "web/internet_available.h"

#include "sdk/device.h"
#include "sdk/kits.h"

namespace zedivi::web {

bool InternetReachableHelper::IsInternetConnected() {
  return sdk::Kit<sdk::IDeviceNetwork>().Reachability() != sdk::NetworkReachability::NotReachable;
}

// Stricter than IsInternetConnected: a route of another kind counts as connected there but gives
// false here.
bool InternetReachableHelper::IsWifiConnected() {
  return sdk::Kit<sdk::IDeviceNetwork>().Reachability() == sdk::NetworkReachability::LocalAreaNetwork;
}

void InternetAvailableController::InitializeController() {
  OnPhase(Phase::Update, *this,
          [this] { internetAvailable_.SetValue(InternetReachableHelper::IsInternetConnected()); });
}

}  // namespace zedivi::web
