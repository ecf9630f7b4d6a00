#pragma once

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::ads::mediation {

/// The adapter of the ad network, for the whole run: the network's events, the three formats' adapters, the paid
/// impressions, the device's classification and the network's start. The settings (`AppLovinConfig`) are bound before
/// it.
struct AppLovinInstaller {
  static void InstallBindings(Container& container);

 private:
  static void InstallBannerBindings(Container& container);
  static void InstallInterstitialBindings(Container& container);
  static void InstallRewardedBindings(Container& container);
  static void InstallImpressionBindings(Container& container);
  static void InstallInitializerBindings(Container& container);
};

}  // namespace zedivi::ads::mediation
