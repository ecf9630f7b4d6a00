/*
 * Registers the banner, interstitial and rewarded controllers in one container, with the streams
 * around them. The rewarded group mirrors the interstitial one and adds a stream for completion.
 * The network's own services, which the controllers call, are not bound here.
 */
#include "ads/contracts/ad_services_installer.h"

#include "ads/contracts/banner_service.h"
#include "ads/contracts/interstitial_service.h"
#include "ads/contracts/rewarded_service.h"
#include "engine/di/container.h"
#include "foundation/streams/bindings.h"

namespace zedivi::ads {

void AdServicesInstaller::InstallBindings(Container& container) {
  container.Bind<banner::BannerController>();

  using namespace interstitial;
  container.Bind<InterstitialController>();
  container.Bind<ShowInterstitialStream>();
  BindStream<InterstitialErrorStream>(container);
  BindStream<InterstitialShownStream>(container);
  BindStream<InterstitialHiddenStream>(container);
  BindStream<InterstitialFetchedStream>(container);

  using namespace rewarded;
  // Both using directives hold to the end of the function, so a bare name from here on must exist
  // in only one of the two namespaces.
  container.Bind<RewardedController>();
  container.Bind<ShowRewardedStream>();
  BindStream<RewardedErrorStream>(container);
  BindStream<RewardedShownStream>(container);
  BindStream<RewardedHiddenStream>(container);
  BindStream<RewardedFetchedStream>(container);
  BindStream<RewardedCompletedStream>(container);
}

}  // namespace zedivi::ads
