#include "ads/contracts/ad_services_installer.h"

#include "ads/contracts/banner_service.h"
#include "ads/contracts/interstitial_service.h"
#include "ads/contracts/rewarded_service.h"
#include "engine/di/container.h"

namespace zedivi::ads {

void AdServicesInstaller::InstallBindings(Container& container) {
  container.Bind<banner::BannerController>();

  using namespace interstitial;
  container.Bind<InterstitialController>();
  container.Bind<ShowInterstitialStream>();
  container.Bind<InterstitialErrorStream>().WithoutSelf();
  container.Bind<InterstitialShownStream>().WithoutSelf();
  container.Bind<InterstitialHiddenStream>().WithoutSelf();
  container.Bind<InterstitialFetchedStream>().WithoutSelf();

  using namespace rewarded;
  container.Bind<RewardedController>();
  container.Bind<ShowRewardedStream>();
  container.Bind<RewardedErrorStream>().WithoutSelf();
  container.Bind<RewardedShownStream>().WithoutSelf();
  container.Bind<RewardedHiddenStream>().WithoutSelf();
  container.Bind<RewardedFetchedStream>().WithoutSelf();
  container.Bind<RewardedCompletedStream>().WithoutSelf();
}

}  // namespace zedivi::ads
