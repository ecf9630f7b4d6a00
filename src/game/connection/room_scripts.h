#pragma once

#include "game/connection/error_handler_script.h"
#include "net/configure_game_server.h"
#include "protocol/messages/lobby.h"

// A room is joined in two legs: the lobby's server assigns a place, then the table asks the game server for it.

namespace zedivi::game {

using RoomConfigEvent = Event<std::vector<protocol::GameRoomConfig5>>;

/// Keeps the rooms on offer: the lobby does.
struct IRoomConfigsHolder {
  virtual ~IRoomConfigsHolder() = default;

  std::vector<protocol::GameRoomConfig5> RoomConfigs;
};

class GameRoomsConfigRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest() override;
};

class GameRoomsConfigAnswerMessageActionHandlerScript final
    : public net::MessageHandlerScript<protocol::GameRoomsConfigAnswer5> {
 public:
  void HandleTypedMessage(const protocol::GameRoomsConfigAnswer5& message) override;

  Ref<IRoomConfigsHolder> lobbyModel;
  RoomConfigEvent GameRoomsConfigAnswerReceived;
};

/// Asks for a place in the chosen room, or for a room of the player's own if it is a private one.
class CreatePrivateOrJoinGameRoomRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest() override;

  AbstractConfigAsset* config = &MainConfig();
  std::string nbChipsKey = PersistentData::NbChipsKey;
};

/// Asks for a place in the room of an invitation.
class JoinPrivateGameRoomRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest(std::string roomId);
  void SendRequest() override;

 private:
  std::string idInvitedRoom_;
};

class JoinGameRoomOKMessageActionHandlerScript final : public net::MessageHandlerScript<protocol::JoinGameRoomOK> {
 public:
  void HandleTypedMessage(const protocol::JoinGameRoomOK& message) override;

  net::GameServerConfigKnownEvent GameServerConfigKnown;
  /// With the room's configuration id.
  Event<int32_t> GoToGame;
};

class CreatePrivateGameRoomOKMessageActionHandlerScript final
    : public net::MessageHandlerScript<protocol::CreatePrivateGameRoomOK> {
 public:
  void HandleTypedMessage(const protocol::CreatePrivateGameRoomOK& message) override;

  net::GameServerConfigKnownEvent GameServerConfigKnown;
  Event<int32_t> GoToGame;
};

/// Goes straight to the table.
class JoinPrivateGameRoomOKMessageActionHandlerScript final
    : public net::MessageHandlerScript<protocol::JoinPrivateGameRoomOK> {
 public:
  void HandleTypedMessage(const protocol::JoinPrivateGameRoomOK& message) override;

  net::GameServerConfigKnownEvent GameServerConfigKnown;
};

class AskForOnGoingGameRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest() override;
};

class OnGoingGameProposalResponseRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest(bool accept, const std::string& uid);
  /// Only logs an error: there is no answer to send.
  void SendRequest() override;
};

/// The table's leg: claims the place that the settings describe.
class JoinRoomRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest() override;

  AbstractConfigAsset* config = &MainConfig();
};

using JoinRoomKOActionScript = RefusalActionScript<protocol::JoinRoomKO>;
using JoinPrivateRoomKOActionScript = RefusalActionScript<protocol::JoinPrivateRoomKOResponse>;
using ReJoinRoomKOActionScript = RefusalActionScript<protocol::ReJoinRoomKO>;

}  // namespace zedivi::game
