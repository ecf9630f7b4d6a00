#include "lobby/start/lobby_installer.h"

#include "ads/lobby/boost_video.h"
#include "ads/lobby/capping.h"
#include "ads/lobby/display_analytics.h"
#include "ads/lobby/lobby_ad_streams.h"
#include "ads/lobby/movie_ticket.h"
#include "ads/lobby/post_game.h"
#include "ads/lobby/preroll.h"
#include "ads/lobby/video_ad_free_product.h"
#include "ads/wrapper/ads_controller.h"
#include "analytics/kits/attribution.h"
#include "engine/core/global.h"
#include "foundation/components/safe_zone.h"
#include "foundation/streams/bindings.h"
#include "lobby/menus/burger_panel.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/prompts/game_rating.h"
#include "lobby/prompts/incentive_login.h"
#include "lobby/start/lobby_announcements.h"
#include "lobby/start/lobby_streams.h"
#include "lobby/start/spinner_top_most.h"
#include "progression/events/event_screens.h"
#include "progression/grand_slam/grand_slam_leaderboard.h"
#include "progression/grand_slam/grand_slam_streams.h"
#include "progression/leagues/league_repo.h"
#include "progression/wheel/wheel_of_fortune.h"
#include "shell/debug_panel.h"
#include "shop/chest/canvas_animation.h"
#include "shop/chips/shop_rows.h"
#include "shop/iap/purchase_end.h"
#include "shop/incentive/shop_incentive.h"
#include "signin/account/support.h"
#include "signin/facebook/facebook_wrapper.h"
#include "signin/login_streams.h"
#include "signin/screens/partner_login.h"
#include "social/friend_online/friend_online.h"
#include "social/friend_online/friend_online_toast.h"
#include "social/invitations/game_invitations.h"
#include "social/message_center/message_center.h"
#include "ui/widgets/spinner_top_most.h"
#include "users/lobby_user_informations.h"

namespace zedivi::lobby {

void LobbyInstaller::InstallBindings(Container& container) const {
  // The ads' wrapper first: it subscribes before anything else of the lobby.
  ads::wrapper::TaveloPackageAdsInstaller<ads::RewardedAdSourceType>::InstallBindings(container);
  // The debug panel's options, one for the whole run, filled by the first lobby with the ads' initialisation.
  if (auto& run = Global<shell::RunDebugPanelOptions>(); !run.options) {
    run.options = container.Create<shell::DebugPanelOptions>();
  }
  BurgerMenuInstaller::InstallBindings(container);
  progression::GrandSlamInstaller::InstallBindings(container);
  signin::PartnerLoginInstaller::InstallBindings(container);
  progression::LeagueInstaller::InstallBindings(container);
  ads::BoostVideoInstaller::InstallBindings(container);
  ads::MovieTicketInstaller::InstallBindings(container);
  ads::VideoAdFreeProductInstaller::InstallBindings(container);
  ads::InterstitialPostGameInstaller::InstallBindings(container);
  ads::InterstitialMessageCenterInstaller::InstallBindings(container);
  ads::InterstitialPrerollInstaller::InstallBindings(container);
  social::MessagesCenterInstaller::InstallBindings(container);
  ads::AnalyticsInstaller::InstallBindings(container);
  shop::IAPInstaller::InstallBindings(container);
  ads::AdLobbyInstaller::InstallBindings(container);
  users::UserInformationsLobbyInstaller::InstallBindings(container);
  // The friends-online toast. The provider hears the readiness before the windows do, which the toast's controller
  // opens as it subscribes: a window that stops as the display becomes ready hands over at once, and the toast it
  // starts turns the readiness off again after the provider has seen it on. Bound after the controller, it lets a
  // friend who comes during a grouped toast cut that toast short.
  BindController<social::ReadyToDisplayProvider>(container);
  BindController<social::FriendOnlineNotificationController>(container);
  BindStream<social::DisplayAnimationEndedStream>(container);
  BindStream<social::DisplayAnimationStartedStream>(container);
  BindStream<social::SingleNotificationStream>(container);
  BindStream<social::BufferedNotificationStream>(container);
  BindStream<social::ReadyToDisplayStream>(container);
  BindStream<social::IsActiveProvider>(container);
  BindStream<social::DelayBetweenNotificationsStream>(container);
  BindStream<ShowSpinnerTopMostStream>(container);
  BindStream<HideSpinnerTopMostStream>(container);
  BindController<ui::SpinnerTopMostController>(container);
  BindStream<signin::WebServiceLoginSucceededStream>(container);
  BindStream<signin::LoginOverStream>(container);
  BindStream<signin::IsInstallStream>(container);
  BindStream<InitLobbyAnswerStream>(container);
  BindStream<LobbyAnnouncementStream>(container);
  BindStream<LobbyStartRequestStream>(container);
  container.Bind<PushOpeningStream>();
  BindController<SafeAreaProviderController>(container);
  container.BindInstance(*FacebookWrapperApi);
  BindController<ChipsAmountController>(container);
  signin::WebPrivacyPolicyInstaller::InstallBindings(container);
  IncentiveLoginInstaller::InstallBindings(container);
  progression::RankingListInstaller::InstallBindings(container);
  progression::RewardListInstaller::InstallBindings(container);
  social::GameInvitationInstaller::InstallBindings(container);
  BindController<ads::InterstitialAdsController>(container);
  shop::ShopListInstaller::InstallBindings(container, shop::BuildShopProductRow);
  shop::PopupsInstaller::InstallBindings(container);
  shop::CanvasAnimationFullScreenInstaller::InstallBindings(container);
  container.Bind<analytics::AdjustTackEventsService>().Lazy();
  progression::WheelOfFortuneInstaller::InstallBindings(container);
  progression::GrandSlamLeaderboardListInstaller::InstallBindings(container);
  GameRatingInstaller::InstallBindings(container);
  BindStream<WantToInitializeAdsStream>(container);
}

}  // namespace zedivi::lobby
