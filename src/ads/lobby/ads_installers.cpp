#include "ads/lobby/ads_installers.h"

#include "ads/contracts/ad_services_installer.h"
#include "ads/lobby/boost_video.h"
#include "ads/lobby/capping.h"
#include "ads/lobby/display_analytics.h"
#include "ads/lobby/lobby_ad_streams.h"
#include "ads/lobby/movie_ticket.h"
#include "ads/lobby/post_game.h"
#include "ads/lobby/preroll.h"
#include "ads/lobby/video_ad_free_product.h"
#include "ads/mediation/mediation_config.h"
#include "ads/mediation/mediation_installer.h"
#include "ads/wrapper/ads_controller.h"
#include "engine/core/application.h"
#include "engine/di/container.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/bindings.h"
#include "sdk/ad_network.h"
#include "sdk/kits.h"

namespace zedivi::ads {

void ProjectAdsInstaller::InstallBindings(Container& project) {
  project.Bind<mediation::AppLovinConfig>(std::ref(MainConfig()), std::ref(sdk::Kit<sdk::IAdNetwork>()),
                                          TheHost().Settings().dataFolder);
  mediation::AppLovinInstaller::InstallBindings(project);
  AdServicesInstaller::InstallBindings(project);
}

void LobbyAdsInstaller::InstallBindings(Container& lobby) {
  wrapper::TaveloPackageAdsInstaller<RewardedAdSourceType>::InstallBindings(lobby);
  BoostVideoInstaller::InstallBindings(lobby);
  MovieTicketInstaller::InstallBindings(lobby);
  VideoAdFreeProductInstaller::InstallBindings(lobby);
  InterstitialPostGameInstaller::InstallBindings(lobby);
  InterstitialMessageCenterInstaller::InstallBindings(lobby);
  InterstitialPrerollInstaller::InstallBindings(lobby);
  AnalyticsInstaller::InstallBindings(lobby);
  AdLobbyInstaller::InstallBindings(lobby);
  BindController<InterstitialAdsController>(lobby);
}

}  // namespace zedivi::ads
