#include "lobby/menus/home_panel.h"
#include "table/menu_buttons.h"
#include "table/score/score_panel.h"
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
  ScorePanelScript& score = *scene.view.score;
  host.AddBackTarget(ui::BackPlace::Folding,
                     {[&score] { return score.Expanded(); }, [&score] { score.SetReduced(true); }});
  // With nothing left to close, the back key asks the table's own question, as the home panel's "Leave" does.
  host.AddBackTarget(ui::BackPlace::History, {[] { return true; }, [&game] { game.ShowUIConfirmQuitPopup(); }});
}

}  // namespace zedivi::table
