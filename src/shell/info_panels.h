#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "foundation/config/setting_keys.h"
#include "users/avatars/users_avatar_service.h"
#include "users/users_information_service.h"

namespace zedivi::shell {

/// Tells its animator that its button was clicked.
class InfoPanelScript : public Component {
 public:
  void SetButtonClicked() const { panelAnimator->SetBool(ButtonClickedParameterValue, ButtonClickedValue); }

  Ref<Animator> panelAnimator;
  std::string ButtonClickedParameterValue;
  bool ButtonClickedValue = true;
};

class OfflineInfoPanelScript final : public InfoPanelScript {};

/// Hides itself as soon as there is no maintenance.
class MaintenanceInfoPanelScript final : public InfoPanelScript {
 public:
  std::string MaintenanceKey = kMaintenanceKey;

 private:
  void OnUpdate() override;
};

/// Forgets the other players when its scene starts.
class UnloadUserInfoAndAvatarScript final : public Component {
  void OnStart() override;

  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
};

}  // namespace zedivi::shell
