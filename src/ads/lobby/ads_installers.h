#pragma once

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::ads {

/// The whole run's ads: the mediation's configuration, its adapter, and the services that the game asks.
struct ProjectAdsInstaller {
  static void InstallBindings(Container& project);
};

/// The lobby's ads, in the order of their start: the wrapper first, the placements and features, then the lobby's
/// wiring and the cool-down. The lobby binds its wish to start the ads after these.
struct LobbyAdsInstaller {
  static void InstallBindings(Container& lobby);
};

}  // namespace zedivi::ads
