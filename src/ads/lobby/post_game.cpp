/*
 * Binds the same three-link chain for each of the two placements: the requests let through while
 * an interstitial is ready, the end of that interstitial, and the controller that then lets the
 * placement continue.
 */
#include "ads/lobby/post_game.h"

#include "foundation/streams/bindings.h"

namespace zedivi::ads {

void InterstitialPostGameInstaller::InstallBindings(Container& container) {
  BindStream<WantToShowInterstitialOnBackFromGameStream>(container);
  BindStream<WantBackFromInGameAfterInsterstitialStream>(container);
  BindController<InterstitialPostGameController>(container);
}

void InterstitialMessageCenterInstaller::InstallBindings(Container& container) {
  BindStream<WantToShowInterstitialMessageCenterStream>(container);
  BindStream<WantBackFromMessageCenterAfterInsterstitialStream>(container);
  BindController<InterstitialMessageCenterController>(container);
}

}  // namespace zedivi::ads
