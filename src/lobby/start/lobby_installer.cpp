#include "lobby/start/lobby_installer.h"

#include "analytics/kits/attribution.h"
#include "foundation/components/safe_zone.h"
#include "foundation/streams/bindings.h"
#include "lobby/menus/burger_panel.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/start/lobby_announcements.h"
#include "lobby/start/lobby_streams.h"
#include "shop/iap/purchase_end.h"
#include "shop/iap/purchase_waits.h"
#include "signin/account/support.h"
#include "ui/widgets/spinner_top_most.h"

namespace zedivi::lobby {

void LobbyInstaller::InstallBindings(Container& container) {
  BurgerMenuInstaller::InstallBindings(container);
  shop::IAPInstaller::InstallBindings(container);
  BindStream<ui::ShowSpinnerTopMostStream>(container);
  BindStream<ui::HideSpinnerTopMostStream>(container);
  BindController<ui::SpinnerTopMostController>(container);
  BindStream<InitLobbyAnswerStream>(container);
  BindStream<LobbyStartAnswerStream>(container);
  BindStream<LobbyAnnouncementStream>(container);
  BindStream<LobbyStartRequestStream>(container);
  BindStream<GameInvitationsReceivedStream>(container);
  container.Bind<PushOpeningStream>();
  BindController<SafeAreaProviderController>(container);
  BindController<ChipsAmountController>(container);
  signin::WebPrivacyPolicyInstaller::InstallBindings(container);
  container.Bind<analytics::AdjustTackEventsService>().Lazy();
  BindStream<shop::PurchaseWaitStartedStream>(container).As<IObservable<Unit>>().WithId(ui::kShowSpinnerSource);
  BindStream<shop::PurchaseWaitEndedStream>(container).As<IObservable<Unit>>().WithId(ui::kHideSpinnerSource);
  BindStream<WantToInitializeAdsStream>(container);
}

}  // namespace zedivi::lobby
