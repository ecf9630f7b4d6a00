#pragma once

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"

namespace zedivi::users {

struct IUsersInformationService;

/// Opens the device's share sheet with an invitation to the game.
class ShareWrapperScript final : public Component {
 public:
  AbstractConfigAsset* config = &MainConfig();

  /// False on a device that has no share sheet.
  bool Share();
  static bool IsAvailable();

 private:
  Inject<IUsersInformationService> usersInformationService_;
};

}  // namespace zedivi::users
