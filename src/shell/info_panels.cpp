/*
 * Hides the maintenance note on the first update that finds its setting off, and drops the cached
 * player data and avatars at scene start.
 */
#include "shell/info_panels.h"

#include "engine/scene/node.h"
#include "foundation/config/config_asset.h"

namespace zedivi::shell {

void MaintenanceInfoPanelScript::HideUnlessMaintenance() {
  if (!Config->GetBoolean(MaintenanceKey)) GetNode().SetActive(false);
}

void MaintenanceInfoPanelScript::OnUpdate() { HideUnlessMaintenance(); }

void UnloadUserInfoAndAvatarScript::OnStart() {
  usersInformationService_->UnloadAllUsersInfo();
  usersAvatarService_->UnloadAllAvatar();
}

}  // namespace zedivi::shell
