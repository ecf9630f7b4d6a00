#include "lobby/start/lobby_installer.h"

#include "analytics/kits/attribution.h"
#include "foundation/components/safe_zone.h"
#include "foundation/streams/bindings.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/menus/spinner_top_most.h"
#include "lobby/start/lobby_streams.h"
#include "shop/iap/purchase_end.h"
#include "shop/iap/purchase_waits.h"
#include "users/settings.h"

namespace zedivi::lobby {

void LobbyInstaller::InstallBindings(Container& container) {
  users::MusicAndSoundInstaller::InstallBindings(container);
  BindStream<ShowSpinnerTopMostStream>(container);
  BindStream<HideSpinnerTopMostStream>(container);
  BindController<SpinnerTopMostController>(container);
  BindStream<InitLobbyAnswerStream>(container);
  BindController<SafeAreaProviderController>(container);
  BindController<ChipsAmountController>(container);
  container.Bind<analytics::AdjustTackEventsService>().Lazy();
  BindStream<WantToInitializeAdsStream>(container);
  shop::IAPInstaller::InstallBindings(container);
  BindStream<shop::PurchaseWaitStartedStream>(container).As<IObservable<Unit>>().WithId(kShowSpinnerSource);
  BindStream<shop::PurchaseWaitEndedStream>(container).As<IObservable<Unit>>().WithId(kHideSpinnerSource);
}

}  // namespace zedivi::lobby
