/*
 * Sends the requests for rooms and turns the answers into a move to the table. On the lobby's
 * side, requests go out on `LobbyChannel`, and an accepted place is announced through
 * `GameServerConfigKnown` before the scene changes. On the table's side,
 * `JoinRoomRequestActionScript` rebuilds the claim from the settings and sends it on
 * `GameLobbyChannel`. Both channel ids come from the join handlers, so the channels must be joined
 * first.
 */
#include "game/connection/room_scripts.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/const.h"

namespace zedivi::game {

using namespace protocol;
using net::GameRoomJoinType;

void GameRoomsConfigRequestActionScript::SendRequest() {
  messenger->SendRequest(MakeMessageOn<GameRoomsConfigRequest5>(data->LobbyChannel));
}

void GameRoomsConfigAnswerMessageActionHandlerScript::HandleTypedMessage(const GameRoomsConfigAnswer5& message) {
  // The model is updated before the event, so a listener that reads it finds the new rooms.
  lobbyModel->RoomConfigs = message.Rooms;
  GameRoomsConfigAnswerReceived.Invoke(message.Rooms);
}

void CreatePrivateOrJoinGameRoomRequestActionScript::SendRequest() {
  LogDebug("CreatePrivateOrJoinGameRoomRequestActionScript");
  // A room must have been chosen by now: there is no fallback for an empty choice.
  const GameRoomConfig5& room = data->CurrentLobbyRoomConfig.value();
  const int32_t chips = config->GetInt(nbChipsKey);
  // Holding exactly the buy-in is enough: with a buy-in of 500, 500 chips go on and 499 send no
  // request and load the lobby again.
  if (chips < room.BuyIn) {
    LogError("Go to Room clicked with not enough chips in stock! ({}/{}) Impossible!!!", chips, room.BuyIn);
    Scenes().Load(Const::LevelLobby);
  } else if (room.InviteAllowed) {
    messenger->SendRequest(MakeMessageOn<CreatePrivateGameRoomRequest>(data->LobbyChannel, room.RoomConfigId, ""));
  } else {
    messenger->SendRequest(MakeMessageOn<JoinGameRoomRequest>(data->LobbyChannel, room.RoomConfigId, ""));
  }
}

void JoinPrivateGameRoomRequestActionScript::SendRequest(std::string roomId) {
  // Kept in a member because the inherited `SendRequest` takes no argument; calling that one again
  // asks for the same room.
  idInvitedRoom_ = std::move(roomId);
  SendRequest();
}

void JoinPrivateGameRoomRequestActionScript::SendRequest() {
  LogDebug("JoinPrivateGameRoomRequestActionScript");
  messenger->SendRequest(MakeMessageOn<JoinPrivateGameRoomRequest>(data->LobbyChannel, idInvitedRoom_, ""));
}

void JoinGameRoomOKMessageActionHandlerScript::HandleTypedMessage(const JoinGameRoomOK& message) {
  // A classic place carries no room id or secret; the table later claims it with the configuration
  // id alone.
  GameServerConfigKnown.Invoke({.GameRoomServer = message.GameServer,
                                .RoomConfigId = message.GameRoomConfigId,
                                .JoinType = GameRoomJoinType::JoinClassic});
  GoToGame.Invoke(message.GameRoomConfigId);
}

// The creator receives a `RoomSecret`, an invited player a `ReservationSecret`. Both enter as
// `JoinPrivate`, and the table's request has a field for each.
void CreatePrivateGameRoomOKMessageActionHandlerScript::HandleTypedMessage(const CreatePrivateGameRoomOK& message) {
  GameServerConfigKnown.Invoke({.GameRoomServer = message.GameServer,
                                .RoomId = message.RoomId,
                                .RoomConfigId = message.GameRoomConfigId,
                                .RoomSecret = message.RoomSecret,
                                .JoinType = GameRoomJoinType::JoinPrivate});
  GoToGame.Invoke(message.GameRoomConfigId);
}

void JoinPrivateGameRoomOKMessageActionHandlerScript::HandleTypedMessage(const JoinPrivateGameRoomOK& message) {
  GameServerConfigKnown.Invoke({.GameRoomServer = message.GameServer,
                                .RoomId = message.RoomId,
                                .RoomConfigId = message.GameRoomConfigId,
                                .ReservationSecret = message.RoomReservationSecret,
                                .JoinType = GameRoomJoinType::JoinPrivate});
  // The server's details go out first, as this load leaves the lobby.
  Scenes().Load(Const::LevelInGame);
}

void AskForOnGoingGameRequestActionScript::SendRequest() {
  messenger->SendRequest(MakeMessageOn<AskForOnGoingGame>(data->LobbyChannel));
}

void OnGoingGameProposalResponseRequestActionScript::SendRequest(bool accept, const std::string& uid) {
  // The message takes the id before the answer, the reverse of this method's parameters.
  messenger->SendRequest(MakeMessageOn<OnGoingGameProposalResponse>(data->LobbyChannel, uid, accept));
}

void OnGoingGameProposalResponseRequestActionScript::SendRequest() { LogError("This should not be called"); }

void JoinRoomRequestActionScript::SendRequest() {
  LogDebug("JoinRoomRequestActionScript");
  const int64_t channel = data->GameLobbyChannel;
  const int32_t configId = config->GetInt(kGameRoomConfigIdKey);
  // Raw: these are a server's texts, whose braces name no setting.
  const std::string roomId = config->GetStringRaw(kGameRoomIdKey);
  // There is no default case: a stored number that matches no join type falls through to the error
  // below. No request goes out then, and the wait in the JoinRoom state is left to its step limit.
  switch (static_cast<GameRoomJoinType>(config->GetInt(kGameRoomJoinTypeKey))) {
    case GameRoomJoinType::JoinPrivate:
      return messenger->SendRequest(
          MakeMessageOn<JoinPrivateRoomRequest>(channel, configId, roomId, config->GetStringRaw(kGameRoomSecretKey),
                                                config->GetStringRaw(kGameRoomReservationSecretKey)));
    case GameRoomJoinType::JoinClassic:
      return messenger->SendRequest(MakeMessageOn<JoinRoomRequest>(channel, configId));
    // A return to a game names its room but needs no secret.
    case GameRoomJoinType::Rejoin:
      return messenger->SendRequest(MakeMessageOn<ReJoinRoomRequest>(channel, configId, roomId));
  }
  LogError("JoinType not set, this Should not happen");
}

}  // namespace zedivi::game
