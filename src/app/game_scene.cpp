/*
 * Builds the table scene under one root node. It first clears what the shared messenger holds from
 * the last game, then fills the root's context, creates the logic and view nodes, and gathers them
 * in one scene record. The install functions that follow take that record, so they work on the
 * same logic, messenger, popups and spinner. The screen host is made from the scene's popups and
 * passed on to leaving, chat, profiles and banners, so it has to exist before them.
 */
#include "app/game_scene.h"

#include "ads/banner_gate.h"
#include "foundation/sound/sound_manager_script.h"
#include "localserver/offline_game_messenger.h"
#include "profile/install_table_profile.h"
#include "shell/tutorial/tutorial.h"
#include "table/chat/chat_lists.h"
#include "table/chat/player_shortcut.h"
#include "table/clubs/table_coat_of_arms.h"
#include "table/table_scene.h"
#include "table/view_support.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"
#include "web/web_installer.h"
#include "webservice/webservice.h"

namespace zedivi::app {
namespace {

using game::GameLogicScript;

/// The messenger and the time scale outlive the scene, and nothing of one game may reach the next.
void StartAfresh(Node& root, net::AbstractMessengerSO& messenger) {
  // Disconnecting comes before the flush: the other way round, a message that arrives between the
  // two calls could stay queued for the new game.
  messenger.Disconnect();
  messenger.FlushMessages();
  messenger.SetCanDequeue(0);
  localserver::InstallLocalServers(root);
  // The reset is held by the root and not run here, so the time scale goes back to 1 when the root
  // lets go of the subscription.
  root.Hold(Subscription([] { SetTimeScale(1); }));
}

}  // namespace

void BuildGameScene(Node& root) {
  net::AbstractMessengerSO& messenger = net::GameMessenger();
  StartAfresh(root, messenger);
  // The two table installers go in as function pointers, and both are set before InstallBindings
  // runs.
  const game::InGameInstaller bindings{.chatMessagesListInstaller = &table::ChatMessagesListInstaller::InstallBindings,
                                       .playerShortCutInstaller = &table::PlayerShortCutInstaller::InstallBindings};
  bindings.InstallBindings(root.Context());
  BuildSoundManager(root);
  webservice::AddWebservice(root);

  Node& logic = root.AddChild("Logic");
  table::AddBound<game::InGameRoomConfigScript>(logic);
  GameLogicScript& game = table::AddBound<GameLogicScript>(logic);
  table::TableViews& view = table::BuildTable(root);
  // Braced initializers run from left to right, so the popups are built before the spinner.
  const table::GameScene scene{{.logic = logic,
                                .messenger = messenger,
                                .game = game,
                                .popups = ui::BuildPopups(root),
                                .spinner = ui::BuildSpinner(root, "Spinner")},
                               view};
  table::BuildDeclarations(scene.view);
  table::InstallPlayersClubs(root.Context());
  shell::InstallTableTutorial(root);
  // Turned on ahead of InstallConnection; nothing in this function turns it off again.
  scene.spinner.ShowSpinner(true);

  table::InstallController(scene);
  ui::ScreenHost& host = ui::BuildScreenHost(root, scene.popups, table::kQuitQuestion);
  table::InstallLeaving(scene, host);
  table::InstallChat(scene, host);
  profile::InstallTableProfiles(host);
  ads::InstallTableBannerGate(host, scene.view.GetNode());
  table::InstallInvitations(scene);
  game::InstallConnection(scene);
  table::InstallRequests(scene);
  table::InstallStartAndEnd(scene);
  table::InstallHandlers(scene);
}

}  // namespace zedivi::app
