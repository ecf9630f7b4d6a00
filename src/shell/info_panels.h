#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "users/avatars/users_avatar_service.h"
#include "users/users_information_service.h"

namespace zedivi::shell {

/// What a panel's button tells its animator: a boolean parameter and its value.
class InfoPanelScript : public Component {
 public:
  std::string ButtonClickedParameterValue = "ButtonClicked";
  bool ButtonClickedValue = true;

 protected:
  void TellClicked(Animator& animator) const { animator.SetBool(ButtonClickedParameterValue, ButtonClickedValue); }
};

class OfflineInfoPanelScript final : public InfoPanelScript {
 public:
  void SetButtonClicked() const { TellClicked(*OfflinePanelAnimator); }

  Ref<Animator> OfflinePanelAnimator;
};

/// Hides itself as soon as there is no maintenance, and stays hidden.
class MaintenanceInfoPanelScript final : public InfoPanelScript {
 public:
  void SetButtonClicked() const { TellClicked(*MaintenancePanelAnimator); }
  /// What its updates do, for its screen to ask as it shows, before the note is first laid out and drawn.
  void HideUnlessMaintenance();

  Ref<Animator> MaintenancePanelAnimator;
  /// Where the maintenance flag is read.
  AbstractConfigAsset* Config = &MainConfig();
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
