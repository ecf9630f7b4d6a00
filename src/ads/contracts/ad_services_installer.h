#pragma once

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::ads {

/// The game's banner, interstitial and rewarded services, over the adapter's network-level ones.
struct AdServicesInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::ads
