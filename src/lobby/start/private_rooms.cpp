/*
 * Selects the invited room's configuration when the lobby knows it, then asks for the seat through
 * the request's node.
 */
#include "lobby/start/private_rooms.h"

#include <algorithm>

#include "lobby/start/lobby_logic_script.h"
#include "net/handler_scripts.h"
#include "net/messengers.h"

namespace zedivi::lobby {

void PrivateRoomsScript::JoinPrivateRoom(int roomConfigId, const std::string& roomId) {
  const auto& rooms = logic->RoomConfigs;
  const auto room = std::ranges::find(rooms, roomConfigId, &protocol::GameRoomConfig5::RoomConfigId);
  // An unknown configuration id leaves the earlier selection in place, and the seat is still
  // requested.
  if (room != rooms.end()) logic->OnSetSeletectedRoomConfig(*room, 0);
  Join(roomId);
}

void PrivateRoomsScript::Join(const std::string& roomId) {
  using game::JoinPrivateGameRoomOKMessageActionHandlerScript;
  Node& network = request->GetNode();
  // The handler must be listening before the request goes out; the check keeps repeated joins from
  // adding a second one.
  if (!network.Get<JoinPrivateGameRoomOKMessageActionHandlerScript>()) {
    auto& joined = net::AddFor<JoinPrivateGameRoomOKMessageActionHandlerScript>(network, net::LobbyMessenger());
    joined.GameServerConfigKnown.Connect(*configureGameServer, &net::ConfigureGameServerScript::Configure);
  }
  request->SendRequest(roomId);
}

}  // namespace zedivi::lobby
