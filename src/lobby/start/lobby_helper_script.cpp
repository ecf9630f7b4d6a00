/*
 * Passes an optional server address together with the configuration to the net layer and, in a
 * separate call, loads the in-game scene.
 */
#include "lobby/start/lobby_helper_script.h"

#include "engine/scene/scenes.h"
#include "foundation/session/const.h"
#include "net/configure_game_server.h"

namespace zedivi::lobby {

void LobbyHelperScript::SetGameRoomServer(const std::optional<std::string>& gameRoomServer) {
  net::SetGameServerAddress(*Config, gameRoomServer);
}

void LobbyHelperScript::JoinGameRoom() { Scenes().Load(Const::LevelInGame); }

}  // namespace zedivi::lobby
