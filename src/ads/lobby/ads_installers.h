#pragma once

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::ads {

/// The whole run's ads: the mediation's configuration, its adapter, and the services that the game asks.
struct ProjectAdsInstaller {
  static void InstallBindings(Container& project);
};

}  // namespace zedivi::ads
