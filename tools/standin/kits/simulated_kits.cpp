/*
 * Registers the set's objects as the current kits, each under the interface by which it is looked
 * up, and then relaunches the ad network.
 */
#include "standin/kits/simulated_kits.h"

namespace zedivi::standin {

SimulatedKits::SimulatedKits() = default;

void SimulatedKits::Install() const {
  auto& kits = sdk::Kits::Current();
  kits.Use<sdk::IAttribution>(attribution);
  kits.Use<sdk::IFacebook>(facebook);
  kits.Use<sdk::IGoogleSignInPlugin>(google);
  kits.Use<sdk::IAppleSignIn>(apple);
  kits.Use<sdk::IGameCenter>(gameCenter);
  kits.Use<sdk::IPushSuite>(push);
  // The same object as for `IPushSuite`, so both interfaces share one state.
  kits.Use<sdk::FirebaseBroadcastReceiver>(push);
  kits.Use<sdk::IPermissions>(permissions);
  kits.Use<sdk::IRemoteConfig>(remoteConfig);
  kits.Use<sdk::IDeviceLocale>(locale);
  kits.Use<sdk::IMonitoring>(monitoring);
  kits.Use<sdk::IDeviceNetwork>(network);
  kits.Use<sdk::ISharing>(sharing);
  kits.Use<sdk::IDeviceStorage>(storage);
  kits.Use<sdk::IStore>(store);
  kits.Use<sdk::IDeviceHardware>(hardware);
  kits.Use<sdk::IAdNetwork>(ads);
  // Runs on every `Install`, on an ad network object that the set keeps between installs.
  ads->Relaunch();
}

}  // namespace zedivi::standin
