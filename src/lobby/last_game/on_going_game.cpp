/*
 * Keeps the state of one offer to rejoin a game: first a server proposal, then the player's
 * answer, both optional and both emptied by the reset. The methods are meant to be called in that
 * order by the lobby's start graph. One called out of turn logs an error and leaves the state as
 * it was.
 */
#include "lobby/last_game/on_going_game.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/const.h"
#include "lobby/setting_keys.h"

namespace zedivi::lobby {
namespace {

/// The table shows this room index as a reconnection.
constexpr int kRejoinRoomIndex = 5;

}  // namespace

// Picks one of two events of the same type and invokes it, so exactly one of them fires at each
// call.
void OnGoingGameManagerScript::CheckForOnGoingGameActivation() const {
  (config->GetBoolean(lobby::kHotSeatEnabledKey) ? onOnGoingGameReconnectionActivated
                                                 : onOnGoingGameReconnectionDesactivated)
      .Invoke();
}

void OnGoingGameManagerScript::ResetOnGoingGameManager() {
  LogDebug("ResetOnGoingGameManager");
  currentMessage_.reset();
  popupAnswer_.reset();
}

bool OnGoingGameManagerScript::IsUnanswered() const {
  if (popupAnswer_) LogError("Trying to set On Going Game Config, but popupAnswer is not null !");
  return !popupAnswer_;
}

// The message is checked first: when both are absent, the log names the message alone.
bool OnGoingGameManagerScript::IsAnswered() const {
  if (!currentMessage_) {
    LogError("Trying to send On Going Game Response to server, but currentMessage is null !");
  } else if (!popupAnswer_) {
    LogError("Trying to send On Going Game Response to server, but popupAnswer is null !");
  }
  return currentMessage_ && popupAnswer_;
}

void OnGoingGameManagerScript::SetOnGoingGameManagerConfigurationMessage(
    const protocol::YesOnGoingGameAnswer& message) {
  // The first proposal wins; another is refused until ResetOnGoingGameManager has run.
  if (currentMessage_) return LogError("Trying to set On Going Game Config, but currentMessage is not null !");
  if (!IsUnanswered()) return;
  LogDebug("SetOnGoingGameManagerConfigurationMessage");
  currentMessage_ = message;
}

void OnGoingGameManagerScript::TryToShowOnGoingGamePopup() {
  if (!currentMessage_) return LogError("Trying to Show On Going Game Popup, but currentMessage is null !");
  if (!IsUnanswered()) return;
  LogDebug("TryToShowOnGoingGamePopup");
  popupConfig->AddOnAnswer(*this, &OnGoingGameManagerScript::ShowOnGoingGamePopupAnswerHandler);
  // Backing out of the question refuses the game.
  popupConfig->AddOnBackFunction(*this, [this] { ShowOnGoingGamePopupAnswerHandler(false); }, true);
  onWantToShowOnGoingGamePopup.Invoke(*popupConfig);
}

void OnGoingGameManagerScript::ShowOnGoingGamePopupAnswerHandler(bool answer) {
  if (!currentMessage_) return LogError("Trying to handle On Going Game Popup Answer, but currentMessage is null !");
  // A second answer, such as backing out after a tap on yes, is logged and dropped.
  if (!IsUnanswered()) return;
  LogDebug("ShowOnGoingGamePopupAnswerHandler : {0}", answer);
  // Stored before the event is raised, because the event can move the graph to a state that reads
  // the answer at once.
  popupAnswer_ = answer;
  (answer ? yesToOnGoingGamePopupAnswered : noToOnGoingGamePopupAnswered).Invoke();
}

void OnGoingGameManagerScript::TryToSendOnGoingGameResponseToServer() const {
  if (!IsAnswered()) return;
  LogDebug("TryToSendOnGoingGameResponseToServer, answer : {0}, currentMessage : {1}", *popupAnswer_,
           currentMessage_->ToString());
  // The identifier comes from the stored proposal, so the reply always concerns the game that the
  // popup asked about.
  onWantToSendOnGoingGamePopupAnswerToServer.Invoke(*popupAnswer_, currentMessage_->GamePlayUUID);
}

void OnGoingGameManagerScript::TryToJoingOnGoingGame() const {
  if (!IsAnswered()) return;
  LogDebug("TryToJoingOnGoingGame, answer : {0}, currentMessage : {1}", *popupAnswer_, currentMessage_->ToString());
  // The server and room are announced and the room index, 5, is stored before the scene loads, so
  // both are in place when the table starts.
  GameServerConfigKnown.Invoke({.GameRoomServer = currentMessage_->GameServer,
                                .RoomId = currentMessage_->RoomId,
                                .RoomConfigId = currentMessage_->GameRoomConfigId,
                                .JoinType = net::GameRoomJoinType::Rejoin});
  config->SetInt(kInGameRoomIndexKey, kRejoinRoomIndex);
  Scenes().Load(Const::LevelInGame);
}

}  // namespace zedivi::lobby
