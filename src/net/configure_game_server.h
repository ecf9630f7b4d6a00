#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"

namespace zedivi::net {

/// Which request the table sends to join its room.
enum class GameRoomJoinType : int32_t { JoinPrivate = 1, JoinClassic = 2, Rejoin = 4 };

/// Where the lobby's server has placed the player.
struct GameServerConfiguration {
  /// Host and port joined by a colon; none for the lobby's own server.
  std::optional<std::string> GameRoomServer;
  std::string RoomId;
  int32_t RoomConfigId = 0;
  std::string RoomSecret;
  std::string ReservationSecret;
  GameRoomJoinType JoinType = GameRoomJoinType::JoinClassic;
};

using GameServerConfigKnownEvent = Event<GameServerConfiguration>;

/// Takes "host:port", or none for the lobby's own server. Any other text is logged and changes nothing.
void SetGameServerAddress(AbstractConfigAsset& config, const std::optional<std::string>& address);

/// Writes an assignment into the settings, where the game's messenger and the table's join request read it.
class ConfigureGameServerScript final : public Component {
 public:
  void Configure(const GameServerConfiguration& configuration);

  AbstractConfigAsset* config = &MainConfig();
  bool debugForceGSServer = false;
  std::string debugGSServerIP;
  std::string debugGSServerPort;
};

}  // namespace zedivi::net
