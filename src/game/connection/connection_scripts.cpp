/*
 * Paces the attempts to connect a messenger, and sends the login and channel requests that follow.
 * A start resets the count and raises the attempt event, which leads to the messenger's `Connect`;
 * its CONNECTION_KO leads back here for another try, until the tries run out and the failure popup
 * shows. The channel handlers store the id in the shared session data before raising their event,
 * since later requests read it from there.
 */
#include "game/connection/connection_scripts.h"

#include "engine/core/log.h"
#include "net/dispatcher_scripts.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::game {

using namespace protocol;

void ConnectionScript::HandleStartConnect() {
  Reset();
  Attempt(0s);
}

// With `maxTries` at 3, attempt 1 goes out at once, and 2 and 3 each follow a failure by two
// seconds. The third failure finds the count at 3 and raises `connectionFailed` instead.
void ConnectionScript::HandleConnectKO() { Attempt(2s); }

void ConnectionScript::Attempt(Seconds delay) {
  if (HasEnded()) return;
  if (currentTry_ >= maxTries) return connectionFailed.Invoke();
  ++currentTry_;
  After(*this, delay, [this] { connectionAttempt.Invoke(currentTry_); });
}

void ConnectionFailedActionScript::Execute() {
  // One close listener however often it fails: the game restarts once.
  ConnexionFailedPopupConfig->AddOnCloseFunction(*this, &RestartOffline, true);
  // The restart must be attached before the popup is handed over to be shown.
  OnConnexionFailed.Invoke(*ConnexionFailedPopupConfig);
}

ConnectionScript& AddConnection(Node& node, net::AbstractMessengerSO& messenger, ui::PopupManager& popups) {
  auto& failed = node.Add<ConnectionFailedActionScript>();
  failed.ConnexionFailedPopupConfig =
      ui::AddNotice(node, "POPUP_CONNECTION_FAILED_TITLE", "POPUP_CONNECTION_FAILED_DESC", ui::TypePopup::Error);
  failed.OnConnexionFailed.Connect(popups, &ui::PopupManager::ShowPopup);

  auto& connection = node.Add<ConnectionScript>();
  connection.connectionAttempt.Connect(messenger, &net::AbstractMessengerSO::Connect);
  connection.connectionFailed.Connect(failed, &ConnectionFailedActionScript::Execute);
  net::OnLocalMessage(node, messenger, net::LocalMessageID::CONNECTION_KO)
      .Connect(connection, &ConnectionScript::HandleConnectKO);
  return connection;
}

void LoginRequestActionScript::SendRequest() {
  LogDebug("LoginRequestActionScript");
  messenger->SendRequest(MakeMessage<LoginRequest>(zone, config->GetStringRaw(PersistentData::UserToken), kClientType));
}

void JoinChannelRequestActionScript::SendRequest() {
  LogDebug("JoinChannelRequestActionScript");
  messenger->SendRequest(MakeMessage<JoinChannelRequest>(channelName));
}

void GameLobbyChannelJoinOKHandlerScript::HandleTypedMessage(const JoinChannelOKResponse& message) {
  if (message.Name != Const::GameLobby) return;
  data->LobbyChannel = message.ChannelId;
  GameLobbyChannelJoined.Invoke();
}

void RelationshipLobbyChannelJoinOKHandlerScript::HandleTypedMessage(const JoinChannelOKResponse& message) {
  if (message.Name != Const::RelationshipLobby) return;
  data->RelationshipChannel = message.ChannelId;
  RelationshipLobbyChannelJoined.Invoke();
}

void GameServerLobbyChannelJoinOKHandlerScript::HandleTypedMessage(const JoinChannelOKResponse& message) {
  if (message.Name != Const::GameServerLobby) return;
  // Mind the names: the game server's lobby goes into `GameLobbyChannel`, while `Const::GameLobby`
  // goes into `LobbyChannel`. `JoinRoomRequestActionScript` sends on this one.
  data->GameLobbyChannel = message.ChannelId;
  GameServerLobbyJoined.Invoke();
}

void GameJoinChannelOKMessageActionHandlerScript::HandleTypedMessage(const JoinChannelOKResponse& message) {
  LogDebug("GameJoinChannelOKMessageActionHandlerScript!");
  LogDebug("Channel joined :{}", message.Name);
  // The name is logged but not compared, so each join answer that arrives here overwrites the id.
  data->GameLobbyChannel = message.ChannelId;
  ChannelJoined.Invoke();
}

}  // namespace zedivi::game
