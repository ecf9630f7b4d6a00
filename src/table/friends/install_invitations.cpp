#include "foundation/config/setting_keys.h"
#include "table/friends/play_with_friends.h"
#include "table/popups/start_popup.h"
#include "table/table_scene.h"

namespace zedivi::table {

using game::GameLogicScript;

void InstallInvitations(const GameScene& scene) {
  if (!MainConfig().GetBoolean(kOnlineModeKey)) return;
  GameLogicScript& game = scene.game;
  // The profiles at the table add and remove friends too.
  game::AddFriendListUpdates(scene.logic);
  auto& panel = BuildPlayWithFriends(*scene.view.panelLayer, scene.logic);
  panel.fbConnect = AddInGameFacebookConnect(scene.logic, scene.messenger);
  game.PlayWithFriendCanvas = panel.GetNode();
  scene.view.startPopup->Invite.Connect(game, &GameLogicScript::SwitchGameToPlayWithFriendCanvas);
  // The game may be started by somebody else.
  scene.view.startPopup->HideEvent.Connect(game, [&game] { game.PlayWithFriendCanvas->SetActive(false); });
}

}  // namespace zedivi::table
