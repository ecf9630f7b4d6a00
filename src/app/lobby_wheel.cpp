/*
 * Builds the wheel of fortune on the screen host, then runs its installer on the root's context.
 */
#include "app/lobby_parts.h"
#include "progression/wheel/wheel_of_fortune.h"

namespace zedivi::app {

void AddWheelOfFortune(LobbyParts& parts) {
  progression::BuildWheelOfFortune(*parts.host);
  progression::WheelOfFortuneInstaller::InstallBindings(parts.root.Context());
}

}  // namespace zedivi::app
