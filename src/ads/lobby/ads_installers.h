#pragma once

#include <memory>

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::ads {

namespace mediation {
class AppLovinConfig;
}

/// The whole run's ads: the mediation's configuration, its adapter, and the services that the game asks.
struct ProjectAdsInstaller {
  /// The one configuration that every adapter resolves, shared with the container.
  std::shared_ptr<mediation::AppLovinConfig> config;

  void InstallBindings(Container& project) const;
};

}  // namespace zedivi::ads
