#include "lobby/menus/home_panel.h"
#include "table/menu_buttons.h"
#include "table/table_scene.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"

namespace zedivi::table {

using game::GameLogicScript;

void InstallLeaving(const GameScene& scene, ui::ScreenHost& host) {
  GameLogicScript& game = scene.game;
  game.UIQuitGameConfimPopupModal =
      ui::AddQuestion(scene.logic, kQuitQuestion, "COMMON_STAY", "COMMON_LEAVE", ui::TypePopup::Modal);

  Node& layer = *scene.view.panelLayer->Parent();
  auto& home = lobby::BuildHomePanel(layer);
  // The home button unfolds it.
  layer.Context().BindInstance(home);
  const Action fold = [&home] { home.SetExpanded(false); };
  home.QuitClicked.Connect(home, fold);
  home.QuitClicked.Connect(game, &GameLogicScript::ShowUIConfirmQuitPopup);

  host.backKey->homePanel = home;
  // With nothing left to close, the back key asks its own question; a yes leaves the table.
  host.backKey->quitPopup->BackConfirmed.Connect(game, [&game] { game.UIQuitClicked(); });
}

}  // namespace zedivi::table
