#pragma once

#include <string>

#include "foundation/streams/lobby_contracts.h"
#include "game/connection/room_scripts.h"
#include "net/configure_game_server.h"

namespace zedivi::lobby {

class LobbyLogicScript;

/// The seats in the private rooms that friends' invitations lead to, on the lobby's connection. The answer's handler
/// comes with the first request: it takes the player to the table itself.
class PrivateRoomsScript final : public Component, public Implements<ILobbyPrivateRooms> {
 public:
  void JoinPrivateRoom(int roomConfigId, const std::string& roomId) override;
  /// Asks for a seat in a room whose configuration is selected already.
  void Join(const std::string& roomId);

  Ref<LobbyLogicScript> logic;
  Ref<net::ConfigureGameServerScript> configureGameServer;
  Ref<game::JoinPrivateGameRoomRequestActionScript> request;
};

}  // namespace zedivi::lobby
