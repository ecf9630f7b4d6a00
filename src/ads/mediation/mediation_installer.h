#pragma once

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::ads::mediation {

/// The adapter of the ad network, for the whole run: the device's classification, the network's start, and the paid
/// impressions. The settings (`AppLovinConfig`) are bound before it.
struct AppLovinInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::ads::mediation
