/*
 * Builds the whole lobby under one root by running installers in a fixed order. The context gets
 * its general bindings and the web calls first, then the lobby's own parts are set up, and the
 * features come last. A shared LobbyParts record carries what one step leaves for the next. The
 * feature installers dereference its host, so the lobby's own steps have to run before them.
 */
#include "app/lobby_scene.h"

#include "ads/lobby/ads_installers.h"
#include "ads/lobby/install_lobby_ads.h"
#include "ads/stop_ads_common_installer.h"
#include "clubs/install_clubs.h"
#include "engine/core/global.h"
#include "lobby/ads/interstitial_info.h"
#include "lobby/lobby_parts.h"
#include "lobby/start/lobby_installer.h"
#include "profile/install_profile.h"
#include "progression/achievements/achievements.h"
#include "progression/events/install_events.h"
#include "progression/grand_slam/install_grand_slam.h"
#include "progression/leagues/install_leagues.h"
#include "progression/wheel/wheel_of_fortune.h"
#include "shell/debug_panel.h"
#include "shell/tutorial/tutorial.h"
#include "shop/install_shop.h"
#include "signin/facebook/facebook_scripts.h"
#include "signin/facebook/facebook_wrapper.h"
#include "social/install_social.h"
#include "webservice/webservice.h"

namespace zedivi::app {

using namespace lobby;

void BuildLobbyScene(Node& root) {
  // Only the root is given here; the installers receive the record by reference. It is a local, so
  // no callback that outlives this function may keep a reference to it.
  LobbyParts parts{root};
  // The wrapper is a global object, so its state carries over from one lobby to the next.
  LobbyInstaller{.FacebookWrapperApi = &Global<signin::FacebookWrapperAPI>()}.InstallBindings(root.Context());
  ads::AddStopAdsCommonInstaller(root).InstallBindings(root.Context());
  // The features' web calls, each bound under its feature's interfaces.
  webservice::AddWebservice(root);
  InstallLobbyFrame(parts);
  InstallLobbySignIn(parts);
  InstallLobbyNetwork(parts);
  InstallLobbyStart(parts);
  InstallWayToTable(parts);
  InstallLastGame(parts);
  InstallLobbyPrompts(parts);
  InstallLobbyLinks(parts);
  social::InstallSocial(*parts.host);
  signin::InstallSendGiftsFriendsQuestion(parts.host->Root());
  progression::InstallLeagues(*parts.host);
  progression::InstallAchievementsPopup(*parts.host);
  progression::InstallEvents(*parts.host);
  progression::InstallGrandSlam(*parts.host);
  progression::InstallWheelOfFortune(*parts.host);
  // Bound before the lobby's ads are installed, so that they can already find it in the context.
  root.Context().BindInstance(BuildInterstitialInfo(root));
  ads::InstallLobbyAds(*parts.host);
  shop::InstallLobbyShop(*parts.host);
  clubs::InstallClubs(*parts.host);
  shell::InstallLobbyTutorial(root);
  profile::InstallOwnProfile(*parts.host);
  shell::InstallDebugPanel(*parts.host);
}

}  // namespace zedivi::app
