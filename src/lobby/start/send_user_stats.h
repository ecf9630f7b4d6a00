#pragma once

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "users/users_information_service.h"

namespace zedivi::lobby {

/// Hands the number of games played to the kits that report milestones.
class SendUserStatsScript final : public Component {
 public:
  void GetCurrentUserStats();

  AbstractConfigAsset* config = &MainConfig();

 private:
  Task<> HandleReceiveUserStats();

  Inject<users::IPlayerProfileServices> webservice_;
};

}  // namespace zedivi::lobby
