#include "app/game.h"

#include "ads/lobby/ads_installers.h"
#include "ads/mediation/mediation_config.h"
#include "analytics/event_logger.h"
#include "analytics/kits/monitoring.h"
#include "analytics/setting_keys.h"
#include "app/game_scene.h"
#include "app/lobby_scene.h"
#include "app/project_installers.h"
#include "engine/canvas/screen.h"
#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "foundation/diagnostics/log_upload.h"
#include "foundation/io/io_service.h"
#include "foundation/localization/visual_state_localization.h"
#include "foundation/session/const.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/native_back_stream.h"
#include "lists/scroll_input.h"
#include "sdk/ad_network.h"
#include "sdk/kits.h"
#include "shell/application_scripts.h"
#include "shell/info_panels.h"
#include "shell/loading/loading_scripts.h"
#include "shell/scene_hooks.h"
#include "shell/skin/assets_manager.h"
#include "shop/iap/iap_helper.h"
#include "shop/install_shop.h"
#include "signin/facebook/facebook_wrapper.h"
#include "signin/partners/google_wrapper.h"
#include "signin/sign_in.h"
#include "social/friend_online/friend_online.h"
#include "ui/theme.h"
#include "users/users_installer.h"
#include "web/web_installer.h"

namespace zedivi::app {
namespace {

/// What lasts for the whole run.
void BuildProject(Node& root) {
  Container& project = root.Context();
  AbstractConfigInstaller{.config = &MainConfig(),
                          .facebookWrapperAPI = &Global<signin::FacebookWrapperAPI>(),
                          .googleWrapperAPI = &Global<signin::GoogleWrapperAPI>()}
      .InstallBindings(project);
  project.Bind<IoService>().As<IIoService>();
  shell::AssetsInstaller::InstallBindings(project);
  web::WebInstaller::InstallBindings(project);
  shell::SceneLoaderInstaller::InstallBindings(project);
  root.Add<shell::SetTargetFPSScript>();
  root.Add<shell::QualityManagerScript>();
  root.Add<shell::RunInBackgroundScript>();
  root.Add<lists::DragThresholdScript>();
  PopupsConfigInstaller{.shopPromotionPopup = &shop::AddShopPromotionPopupConfig(root)}.InstallBindings(project);
  ProjectMiscInstaller{.APIKey = MainConfig().GetString(analytics::kAnalyticsApiKeyKey)}.InstallBindings(project);
  ads::ProjectAdsInstaller{.config = std::make_shared<ads::mediation::AppLovinConfig>(
                               MainConfig(), sdk::Kit<sdk::IAdNetwork>(), TheHost().Settings().dataFolder)}
      .InstallBindings(project);
  analytics::FirebaseTagInstallerSO::InstallBindings(project);
  users::UsersDataInstaller::InstallBindings(project);
  social::WasRecentlyNotifiedToPlayerInstaller::InstallBindings(project);
  signin::InstallSignIn(root);
  shop::IAPHelperInstallerSO::InstallBindings(project);
  // No platform of this build has installers of its own yet.
  shell::PlatformSpecificInstaller{}.InstallBindings(project);
}

void BuildLoadingScene(Node& root) {
  root.Add<analytics::TaveloEmbraceSDKStartScript>();
  root.Context().BindInstance(root.Add<LogglyUploadService>());
  LoggingInstaller::InstallBindings(root.Context());
  // Every start passes here, a new account's or another language's included: the other players are asked again.
  root.Add<shell::UnloadUserInfoAndAvatarScript>();
  shell::BuildLoadingScene(root);
}

}  // namespace

void StartGame(Application& application, const LaunchOptions& options) {
  UseMainConfig(LoadShippedConfig(options.config));
  TheScreen().SetLeastPixels({.text = ui::theme::kLeastTextPixels, .touch = ui::theme::kLeastTouchPixels});
  application.launchLink = options.link;
  Scenes().BuildProject(BuildProject);
  Scenes().Register(Const::LevelLoading, "Loading", BuildLoadingScene);
  Scenes().Register(Const::LevelLobby, "Lobby", BuildLobbyScene);
  Scenes().Register(Const::LevelInGame, "Game", BuildGameScene);
  Scenes().LoadNow(Const::LevelLoading);
}

}  // namespace zedivi::app
