#include "lobby/start/lobby_installer.h"

#include "analytics/kits/attribution.h"
#include "foundation/components/safe_zone.h"
#include "foundation/streams/bindings.h"
#include "lobby/menus/burger_panel.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/prompts/game_rating.h"
#include "lobby/prompts/incentive_login.h"
#include "lobby/start/lobby_announcements.h"
#include "lobby/start/lobby_streams.h"
#include "progression/events/event_screens.h"
#include "progression/grand_slam/grand_slam_streams.h"
#include "progression/leagues/league_repo.h"
#include "progression/wheel/wheel_of_fortune.h"
#include "shop/chest/canvas_animation.h"
#include "shop/iap/purchase_end.h"
#include "shop/iap/purchase_waits.h"
#include "shop/incentive/shop_incentive.h"
#include "signin/account/support.h"
#include "signin/login_streams.h"
#include "social/invitations/game_invitations.h"
#include "ui/widgets/spinner_top_most.h"

namespace zedivi::lobby {

void LobbyInstaller::InstallBindings(Container& container) {
  BurgerMenuInstaller::InstallBindings(container);
  // The leaderboard's tab controller comes with the leaderboard's screen, built late.
  progression::GrandSlamInstaller::InstallStreams(container);
  progression::LeagueInstaller::InstallBindings(container);
  shop::IAPInstaller::InstallBindings(container);
  BindStream<ui::ShowSpinnerTopMostStream>(container);
  BindStream<ui::HideSpinnerTopMostStream>(container);
  BindController<ui::SpinnerTopMostController>(container);
  BindStream<signin::WebServiceLoginSucceededStream>(container);
  BindStream<signin::LoginOverStream>(container);
  BindStream<signin::IsInstallStream>(container);
  BindStream<InitLobbyAnswerStream>(container);
  BindStream<LobbyStartAnswerStream>(container);
  BindStream<LobbyAnnouncementStream>(container);
  BindStream<LobbyStartRequestStream>(container);
  container.Bind<PushOpeningStream>();
  BindController<SafeAreaProviderController>(container);
  BindController<ChipsAmountController>(container);
  signin::WebPrivacyPolicyInstaller::InstallBindings(container);
  IncentiveLoginInstaller::InstallBindings(container);
  progression::RankingListInstaller::InstallBindings(container);
  progression::RewardListInstaller::InstallBindings(container);
  social::GameInvitationInstaller::InstallBindings(container);
  shop::PopupsInstaller::InstallBindings(container);
  shop::CanvasAnimationFullScreenInstaller::InstallBindings(container);
  container.Bind<analytics::AdjustTackEventsService>().Lazy();
  progression::WheelOfFortuneInstaller::InstallBindings(container);
  GameRatingInstaller::InstallBindings(container);
  BindStream<shop::PurchaseWaitStartedStream>(container).As<IObservable<Unit>>().WithId(ui::kShowSpinnerSource);
  BindStream<shop::PurchaseWaitEndedStream>(container).As<IObservable<Unit>>().WithId(ui::kHideSpinnerSource);
  BindStream<WantToInitializeAdsStream>(container);
}

}  // namespace zedivi::lobby
