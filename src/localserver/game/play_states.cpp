#include "localserver/game/play_states.h"

#include <algorithm>

#include "localserver/model/models.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::localserver {

using protocol::MakeMessage;

void ATrickState::Enter(AGame& game) {
  model_.NewTrick();
  AskInTurn(game, model_.GetPlayersFromCurrentPlayer());
}

void ATrickState::HandleAnswer(AGame& game, const protocol::IToServerMessage& message, ICommonZediviPlayer& player) {
  const auto* answer = message.As<protocol::PlayCard>();
  const Card* card = answer ? Cards::CardForByte(answer->Card) : nullptr;
  if (!card) return;
  player.PlayCard(game, card);
  AskNextOr(game, *TrickEndState);
}

template <class ScoreController>
void ATrickEndState<ScoreController>::Enter(AGame& game) {
  model_.SaveTrick();
  const bool lastTrick = !model_.HasNextTrick();
  const TrickScore trick = ScoreController::ComputeTrickScore(model_, lastTrick);
  model_.SetCurrentPlayer(*trick.Winner);
  IZediviTeam& team = model_.Team(*trick.Winner);
  team.AddToCurrentScore(trick.Score);
  team.AddWonTrick();
  game.SendMessageToAll(MakeMessage<protocol::TrickOverNotification>(trick.Score, trick.Winner->PlayerIndex()));
  game.SetState(lastTrick ? *StateIfHasNoMoreTrick : *StateIfStillHasTrick);
}

template <class ScoreController>
void AGameOverState<ScoreController>::Enter(AGame& game) {
  const GameScore round = ScoreController::ComputeGameScore(model_);
  game.SendMessageToAll(
      MakeMessage<protocol::RoundOverNotification>(round.Success, round.Capot, round.ScoreTeam1(), round.ScoreTeam2()));
  for (IZediviTeam& team : model_.Teams()) team.AddToHandScore(round.Scores[team.Id()]);

  const int score1 = model_.Team1().GameScore();
  const int score2 = model_.Team2().GameScore();
  if (std::max(score1, score2) < minPointsToWinGame_() || score1 == score2) {
    game.SendMessageToAll(MakeMessage<protocol::NewRoundNotification>());
    game.SendMessageToAll(MakeMessage<protocol::StartGame>());
    model_.IncrementRoundNumber();
    return game.SetState(*NewRoundState);
  }

  for (ICommonZediviPlayer* player : model_.Players()) {
    player->SetFinalScore(model_.Team(*player).GameScore());
    game.SendMessageTo(*player, MakeMessage<protocol::GameOverNotification>(WinnerHelper::IsWinner(model_, *player)));
  }
  game.SetState(*EndGameStatsState);
}

template class ATrickEndState<ZediviScoreController>;
template class ATrickEndState<CoincheScoreController>;
template class AGameOverState<ZediviScoreController>;
template class AGameOverState<CoincheScoreController>;

void AEndGameStatsState::Enter(AGame& game) {
  auto stats = MakeMessage<protocol::EndGameStatsNotification>();
  for (const ICommonZediviPlayer* player : model_.Players()) {
    const bool win = WinnerHelper::IsWinner(model_, *player);
    const int team = model_.TeamId(*player);
    if (const auto* npc = dynamic_cast<const NpcUser*>(&player->User())) {
      stats->NpcEndGameItems.push_back(
          {win, team, player->PlayerIndex(), player->FinalScore(), npc->BigAvatarUrl, npc->UserName});
    } else {
      stats->UserEndGameItems.push_back(
          {win, team, player->PlayerIndex(), player->FinalScore(), player->User().UserId()});
    }
  }
  game.SendMessageToAll(stats);
  game.SetState(*ResetGameState);
}

}  // namespace zedivi::localserver
