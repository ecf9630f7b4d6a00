#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"

namespace zedivi::lobby {

/// The last steps before the table.
class LobbyHelperScript final : public Component {
 public:
  void SetGameRoomServer(const std::optional<std::string>& gameRoomServer);
  void JoinGameRoom();

  AbstractConfigAsset* Config = &MainConfig();
};

}  // namespace zedivi::lobby
