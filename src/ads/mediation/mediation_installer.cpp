/*
 * Registers the ad network's adapter in a container: one group of bindings per ad format, then the
 * paid impressions, then the network's start. InstallBindings is the one public entry and calls
 * five private helpers, which share nothing but the container handed to them. The code makes
 * bindings only; it neither reads the settings nor calls the network, and no helper binds the
 * settings, so that is left to the caller.
 */
#include "ads/mediation/mediation_installer.h"

#include "ads/mediation/adapters.h"
#include "ads/mediation/banner_adapter.h"
#include "ads/mediation/event_streams.h"
#include "ads/mediation/impression_stream.h"
#include "ads/mediation/initialization.h"
#include "engine/di/container.h"
#include "foundation/streams/bindings.h"

namespace zedivi::ads::mediation {

void AppLovinInstaller::InstallBindings(Container& container) {
  InstallBannerBindings(container);
  InstallInterstitialBindings(container);
  InstallRewardedBindings(container);
  InstallImpressionBindings(container);
  InstallInitializerBindings(container);
}

void AppLovinInstaller::InstallBannerBindings(Container& container) {
  BindStream<AppLovinBannerClickedStream>(container).Lazy();
  BindStream<AppLovinBannerErrorStream>(container).Lazy();
  BindStream<AppLovinBannerLoadedStream>(container).Lazy();
  container.Bind<AppLovinBannerController>();
}

void AppLovinInstaller::InstallInterstitialBindings(Container& container) {
  BindStream<AppLovinInterstitialCachedStream>(container).Lazy();
  BindStream<AppLovinInterstitialClickedStream>(container).Lazy();
  BindStream<AppLovinInterstitialErrorStream>(container).Lazy();
  BindStream<AppLovinInterstitialHiddenStream>(container).Lazy();
  BindStream<AppLovinInterstitialShownStream>(container).Lazy();
  BindStream<AppLovinInterstitialSkippedStream>(container).Lazy();
  // Goes through BindStream without Lazy, unlike the six event streams above it; the banner's
  // controller is a plain Bind instead.
  BindStream<AppLovinInterstitialController>(container);
}

void AppLovinInstaller::InstallRewardedBindings(Container& container) {
  BindStream<AppLovinRewardedClickedStream>(container).Lazy();
  BindStream<AppLovinRewardedCompletedStream>(container).Lazy();
  BindStream<AppLovinRewardedErrorStream>(container).Lazy();
  BindStream<AppLovinRewardedFetchedStream>(container).Lazy();
  // A failed fetch has a stream apart from the general error stream, so a listener that must hear
  // of both kinds of failure has to take both.
  BindStream<AppLovinRewardedFetchErrorStream>(container).Lazy();
  BindStream<AppLovinRewardedHiddenStream>(container).Lazy();
  BindStream<AppLovinRewardedShownStream>(container).Lazy();
  BindStream<AppLovinRewardedSkippedStream>(container).Lazy();
  BindStream<AppLovinRewardedController>(container);
}

void AppLovinInstaller::InstallImpressionBindings(Container& container) {
  BindStream<AppLovinImpressionStream>(container);
}

void AppLovinInstaller::InstallInitializerBindings(Container& container) {
  container.Bind<AppLovinInitializationService>().WithoutSelf();
  container.Bind<AppLovinInitializedStream>();
}

}  // namespace zedivi::ads::mediation
