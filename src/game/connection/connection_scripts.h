#pragma once

#include "foundation/config/config_asset.h"
#include "foundation/session/const.h"
#include "game/connection/error_handler_script.h"
#include "protocol/messages/common.h"

// The handshake with a zone, the lobby's or the table's: connect, log in, join channels.

namespace zedivi::game {

using ConnectionAttemptEvent = Event<int32_t>;

/// Paces the attempts to connect, and gives up after `maxTries`.
class ConnectionScript final : public Component {
 public:
  void HandleStartConnect();
  void HandleConnectKO();
  void Reset() { currentTry_ = 0; }

  int32_t maxTries = 3;
  /// With the attempt's number, from 1.
  ConnectionAttemptEvent connectionAttempt;
  Event<> connectionFailed;

 private:
  void Attempt(Seconds delay);

  int32_t currentTry_ = 0;
};

/// Says that the server is out of reach, then restarts offline.
class ConnectionFailedActionScript final : public Component {
 public:
  void Execute();

  Ref<ui::PopupConfig> ConnexionFailedPopupConfig;
  ui::PopupConfig::PopupConfigEvent OnConnexionFailed;
};

/// Connects that messenger, with retries and the popup of a failure. The scene calls `HandleStartConnect` on CONNECT.
ConnectionScript& AddConnection(Node& node, net::AbstractMessengerSO& messenger, ui::PopupManager& popups);

class LoginRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest() override;

  std::string zone;
  AbstractConfigAsset* config = &MainConfig();
};

class JoinChannelRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest() override;

  std::string channelName;
};

// Every join answer reaches all of these. Each keeps the id of its own channel, then raises its event.

using AJoinChannelOKResponseHandlerScript = net::MessageHandlerScript<protocol::JoinChannelOKResponse>;

class GameLobbyChannelJoinOKHandlerScript final : public AJoinChannelOKResponseHandlerScript {
 public:
  void HandleTypedMessage(const protocol::JoinChannelOKResponse& message) override;

  Event<> GameLobbyChannelJoined;
};

class RelationshipLobbyChannelJoinOKHandlerScript final : public AJoinChannelOKResponseHandlerScript {
 public:
  void HandleTypedMessage(const protocol::JoinChannelOKResponse& message) override;

  Event<> RelationshipLobbyChannelJoined;
};

class GameServerLobbyChannelJoinOKHandlerScript final : public AJoinChannelOKResponseHandlerScript {
 public:
  void HandleTypedMessage(const protocol::JoinChannelOKResponse& message) override;

  Event<> GameServerLobbyJoined;
};

/// Takes any channel for the game server's lobby.
class GameJoinChannelOKMessageActionHandlerScript final : public AJoinChannelOKResponseHandlerScript {
 public:
  void HandleTypedMessage(const protocol::JoinChannelOKResponse& message) override;

  Event<> ChannelJoined;
};

using JoinChannelKOActionScript = RefusalActionScript<protocol::JoinChannelKOResponse>;

}  // namespace zedivi::game
