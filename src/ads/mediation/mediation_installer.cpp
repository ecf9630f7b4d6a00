#include "ads/mediation/mediation_installer.h"

#include "ads/mediation/adapters.h"
#include "ads/mediation/banner_adapter.h"
#include "ads/mediation/event_streams.h"
#include "ads/mediation/impression_stream.h"
#include "ads/mediation/initialization.h"
#include "engine/core/application.h"
#include "engine/di/container.h"
#include "sdk/device.h"
#include "sdk/kits.h"

namespace zedivi::ads::mediation {

void AppLovinInstaller::InstallBindings(Container& container) {
  container.Bind<DeviceCapability>(TheHost().Settings().assetFolder, sdk::Kit<sdk::IDeviceHardware>().Model());
  container.Bind<AppLovinBannerClickedStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinBannerErrorStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinBannerLoadedStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinBannerController>();

  container.Bind<AppLovinInterstitialCachedStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinInterstitialClickedStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinInterstitialErrorStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinInterstitialHiddenStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinInterstitialShownStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinInterstitialSkippedStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinInterstitialController>().WithoutSelf();

  container.Bind<AppLovinRewardedClickedStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinRewardedCompletedStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinRewardedErrorStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinRewardedFetchedStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinRewardedFetchErrorStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinRewardedHiddenStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinRewardedShownStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinRewardedSkippedStream>().WithoutSelf().Lazy();
  container.Bind<AppLovinRewardedController>().WithoutSelf();

  container.Bind<AppLovinImpressionStream>();
  container.Bind<AppLovinInitializationService>();
  container.Bind<AppLovinInitializedStream>();
}

}  // namespace zedivi::ads::mediation
