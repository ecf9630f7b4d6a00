/*
 * Makes the top menu available in the lobby's context and binds the stream of wishes to see the
 * achievements before it installs their popup on the host.
 */
#include "app/lobby_parts.h"
#include "foundation/streams/bindings.h"
#include "lobby/menus/achievements_wish.h"
#include "progression/achievements/achievements.h"

namespace zedivi::app {

void AddAchievements(LobbyParts& parts) {
  Container& context = parts.root.Context();
  context.BindInstance(*parts.top.menu).WithoutSelf();
  BindStream<lobby::WantToGoToAchievementsStream>(context);
  progression::InstallAchievementsPopup(*parts.host);
}

}  // namespace zedivi::app
