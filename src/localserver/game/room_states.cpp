/*
 * Carries a room from its first human to the first deal, and back to waiting once a game is over.
 * A start request leads from waiting to filling, which seats the computer characters and runs
 * straight on through the starting state into the deal. The pause state can be put in front of
 * another state to let clients catch up. `OpenRound` is shared by the states that deal.
 */
#include "localserver/game/room_states.h"

#include "foundation/config/setting_keys.h"
#include "localserver/model/base_model.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"
#include "protocol/model/game_type.h"

namespace zedivi::localserver {

using protocol::MakeMessage;

namespace {

/// A free room without chat or timers.
template <class Answer>
protocol::FromServerPtr JoinGameAnswer(const protocol::GameType* gameType, int pointsToWin) {
  auto answer = MakeMessage<Answer>();
  answer->GameType = gameType;
  answer->PointsByHand = pointsToWin;
  answer->TimeoutScoreDisplay = 5;
  answer->MinPlayerCount = 1;
  answer->MaxPlayerCount = kSeatCount;
  answer->WinRewards = {{.PlayerCount = 1, .RewardAmount = 100}};
  answer->LoseRewards = {{.PlayerCount = 1, .RewardAmount = 0}};
  return answer;
}

}  // namespace

// Also entered after a reset, so the humans still seated hear that they may start again.
void AWaitingPlayerState::Enter(AGame& game) {
  game.SendMessageToAll(MakeMessage<protocol::CanStartGameNotification>());
}

void AWaitingPlayerState::HandleUserIn(AGame& game, AUser& user) {
  Model().AddUser(user);
  game.SendMessageToAll(CreateJoinGameAnswer());
  game.SendMessageToAll(MakeMessage<protocol::CanStartGameNotification>());
}

void AWaitingPlayerState::HandleRequest(AGame& game, const protocol::IToServerMessage& message, AUser&) {
  // The sender is not looked at: a start request from one human starts the game for the whole
  // room.
  if (message.As<protocol::StartGameRequest>()) game.SetState(*FillingRoomState);
}

protocol::FromServerPtr ZediviWaitingPlayerState::CreateJoinGameAnswer() const {
  return JoinGameAnswer<protocol::classic::JoinGameAnswer>(protocol::GameType::ZediviClassic,
                                                           config->GetInt(kOfflineZediviPointsKey));
}

protocol::FromServerPtr CoincheWaitingPlayerState::CreateJoinGameAnswer() const {
  return JoinGameAnswer<protocol::coinche::JoinGameAnswer>(protocol::GameType::ZediviCoinche,
                                                           config->GetInt(kOfflineCoinchePointsKey));
}

void AFillingRoomState::Enter(AGame& game) {
  NpcPool.Reset();
  // The seats are counted once and `taken` then goes up with each character, so one human brings
  // three of them and a full room none.
  for (int taken = Model().TotalPlayerCount(); taken < kSeatCount; ++taken) {
    NpcUser& npc = NpcPool.GetNpcUser();
    Model().AddNPC(npc);
    game.SendMessageToAll(
        MakeMessage<protocol::NewNpcNotification>(npc.UserName, npc.BigAvatarUrl, npc.AvatarId, npc.PlayerIndex()));
  }
  game.SetState(*StartingState);
}

void StartingState::Enter(AGame& game) {
  game.SendMessageToAll(MakeMessage<protocol::StartingGame>());
  game.SetState(*DistributionRoundState);
}

void SynchronizeState::Enter(AGame& game) {
  // The step runs later, when the game or this state may be gone, so it holds references that it
  // can test. `++stay_` gives this entry its own number.
  taskScheduler_.ScheduleTask(
      {Timeout, [game = Ref<AGame>(game), state = Ref<SynchronizeState>(*this), stay = ++stay_] {
         // Say the first entry is number 1 and a client is ready early. If the state is entered
         // again as number 2 before the old time-out fires, 1 no longer matches and the second
         // pause keeps its full length.
         if (game && state && game->CurrentState() == &*state && state->stay_ == stay)
           game->SetState(*state->NextState);
       }});
}

void SynchronizeState::HandleRequest(AGame& game, const protocol::IToServerMessage& message, AUser&) {
  if (message.As<protocol::ReadyNotification>()) game.SetState(*NextState);
}

void AResetGameState::Enter(AGame& game) {
  Model().ResetModel();
  // Lowers the player count again, so that the filling state finds free seats in the next game.
  Model().RemoveAI();
  game.SendMessageToAll(MakeMessage<protocol::ResetGameNotification>());
  game.SetState(*WaitingPlayerState);
}

// Reading the opener also moves it on, so this must run once per deal. The opener becomes the
// current player, from whom the trump rounds start asking.
void OpenRound(AGame& game, ABaseModel& model) {
  model.NewRound();
  const IPlayer& opener = model.GetAndUpdateOpenPlayer();
  model.SetCurrentPlayer(opener);
  game.SendMessageToAll(MakeMessage<protocol::UpdateOpenPlayerNotification>(opener.PlayerIndex()));
}

}  // namespace zedivi::localserver
