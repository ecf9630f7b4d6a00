#include "app/game_scene.h"

#include "clubs/clubs_installer.h"
#include "clubs/coat_of_arms/coat_of_arm_installer.h"
#include "table/clubs/table_coat_of_arms.h"

#include "ads/banner_gate.h"
#include "app/game_scene_wiring.h"
#include "foundation/config/setting_keys.h"
#include "foundation/sound/sound_manager_script.h"
#include "game/handlers/handlers.h"
#include "lobby/menus/home_panel.h"
#include "localserver/offline_game_messenger.h"
#include "profile/install_table_profile.h"
#include "shell/tutorial/tutorial.h"
#include "table/cards/deck.h"
#include "table/cards/hand.h"
#include "table/friends/play_with_friends.h"
#include "table/menu_buttons.h"
#include "table/popups/start_popup.h"
#include "table/score/score_panel.h"
#include "table/seats/player_panel.h"
#include "table/view_support.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"
#include "users/settings.h"
#include "web/web_installer.h"
#include "webservice/webservice.h"

namespace zedivi::app {
namespace {

using game::GameLogicScript;

/// The messenger and the time scale outlive the scene, and nothing of one game may reach the next.
void StartAfresh(Node& root, net::AbstractMessengerSO& messenger) {
  messenger.Disconnect();
  messenger.FlushMessages();
  messenger.SetCanDequeue(0);
  localserver::InstallLocalServers(root);
  root.Hold(Subscription([] { SetTimeScale(1); }));
}

void WireController(const GameScene& scene) {
  GameLogicScript& game = scene.game;
  const table::TableViews& view = scene.view;
  game.messenger = scene.messenger;
  std::ranges::copy(view.panels, game.PlayerPanelList.begin());
  game.PlayerCardPanel = view.hands[0];
  game.OthersCardPanel = {view.hands.begin() + 1, view.hands.end()};
  game.spinnerCaption = scene.spinner.textSpinner;
  game.canvasRect = view.GetNode();
  game.ShowDeck.Connect(*view.deck, &table::DeckScript::ShowDeck);
}

ui::ScreenHost& WireLeaving(Node& root, const GameScene& scene) {
  constexpr char kQuestion[] = "INGAME_QUIT_CONFIRM";
  GameLogicScript& game = scene.game;
  ui::PopupLeftRightConfig& question =
      ui::AddChoice(scene.logic, "INGAME_QUIT_TITLE", kQuestion, "COMMON_STAY", "COMMON_LEAVE");
  question.RefusalIsPrimary = true;
  game.UIQuitGameConfimPopupModal = question;

  auto& home = lobby::BuildHomePanel(*scene.view.panelLayer->Parent());
  const Action fold = [&home] { home.SetExpanded(false); };
  scene.view.buttons->homeButton->Clicked().Connect(home, &lobby::HomePanelScript::HomeClickedHandler);
  home.QuitClicked.Connect(home, fold);
  home.QuitClicked.Connect(game, &GameLogicScript::ShowUIConfirmQuitPopup);

  auto& host = ui::BuildScreenHost(root, scene.popups, kQuestion);
  host.AddBackTarget(ui::BackPlace::Folding, {[&home] { return home.Expanded(); }, fold});
  table::ScorePanelScript& score = *scene.view.score;
  host.AddBackTarget(ui::BackPlace::Folding,
                     {[&score] { return score.Expanded(); }, [&score] { score.SetReduced(true); }});
  // With nothing left to close, the back key asks the table's own question, as the home panel's "Leave" does.
  host.AddBackTarget(ui::BackPlace::History, {[] { return true; }, [&game] { game.ShowUIConfirmQuitPopup(); }});
  return host;
}

void WireInvitations(const GameScene& scene) {
  if (!MainConfig().GetBoolean(kOnlineModeKey)) return;
  GameLogicScript& game = scene.game;
  game.PlayWithFriendCanvas = table::BuildPlayWithFriends(*scene.view.panelLayer, scene.logic).GetNode();
  scene.view.startPopup->Invite.Connect(game, &GameLogicScript::SwitchGameToPlayWithFriendCanvas);
  // The game may be started by somebody else.
  scene.view.startPopup->HideEvent.Connect(game, [&game] { game.PlayWithFriendCanvas->SetActive(false); });
}

}  // namespace

void BuildGameScene(Node& root) {
  net::AbstractMessengerSO& messenger = net::GameMessenger();
  StartAfresh(root, messenger);
  users::MusicAndSoundInstaller::InstallBindings(root.Context());
  game::InGameInstaller::InstallBindings(root.Context());
  BuildSoundManager(root);
  webservice::AddWebservice(root);

  Node& logic = root.AddChild("Logic");
  table::AddBound<game::InGameRoomConfigScript>(logic);
  GameLogicScript& game = table::AddBound<GameLogicScript>(logic);
  table::TableViews& view = table::BuildTable(root);
  const GameScene scene{{.logic = logic,
                         .messenger = messenger,
                         .game = game,
                         .popups = ui::BuildPopups(root),
                         .spinner = ui::BuildSpinner(root, "Spinner")},
                        view};
  table::BuildDeclarations(scene.view);
  // The players' clubs, in online games.
  clubs::CoatOfArmInstallerSO::InstallBindings(root.Context());
  clubs::InGameClubsInstallerSO::InstallBindings(root.Context());
  table::PlayerPanelCoatOfArmInstaller::InstallBindings(root.Context());
  table::InGameBackgroundInstaller{"table/print_fr", "table/print_en", "table/print_empty"}.InstallBindings(
      root.Context());
  shell::InstallTableTutorial(root);
  scene.spinner.ShowSpinner(true);

  WireController(scene);
  ui::ScreenHost& host = WireLeaving(root, scene);
  table::InstallChat(scene, host);
  profile::InstallTableProfiles(host);
  ads::InstallTableBannerGate(host, scene.view.GetNode());
  WireInvitations(scene);
  game::InstallConnection(scene);
  table::InstallRequests(scene);
  table::InstallStartAndEnd(scene);
  game::AddRoomHandlers(logic, scene.game, scene.view, scene.popups);
  game::AddBiddingHandlers(logic, messenger);
  game::AddPlayHandlers(logic, messenger, scene.view);
  game::AddDeclarationHandlers(logic, messenger);
}

}  // namespace zedivi::app
