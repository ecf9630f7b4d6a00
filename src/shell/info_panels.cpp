#include "shell/info_panels.h"

#include "engine/scene/node.h"
#include "foundation/config/config_asset.h"

namespace zedivi::shell {

void MaintenanceInfoPanelScript::OnUpdate() {
  if (!MainConfig().GetBoolean(MaintenanceKey)) GetNode().SetActive(false);
}

void UnloadUserInfoAndAvatarScript::OnStart() {
  usersInformationService_->UnloadAllUsersInfo();
  usersAvatarService_->UnloadAllAvatar();
}

}  // namespace zedivi::shell
