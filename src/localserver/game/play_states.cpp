/*
 * Plays the tricks of a round, scores them and decides whether the game goes on. A trick gathers
 * its cards through `HandleAnswer`, then the trick end loops back for another or moves on to the
 * scoring. The states pass their results on through the model: the current player, the team scores
 * and each seat's final score. Where an `Enter` changes state it does so last, since the next
 * state runs inside that call.
 */
#include "localserver/game/play_states.h"

#include <algorithm>

#include "localserver/model/models.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::localserver {

using protocol::MakeMessage;

void ATrickState::Enter(AGame& game) {
  Model().NewTrick();
  AskInTurn(game, Model().GetPlayersFromCurrentPlayer());
}

// An answer of another type, or a byte that gives no card, returns before `AskNextOr`, so the turn
// does not move on.
void ATrickState::HandleAnswer(AGame& game, const protocol::IToServerMessage& message, ICommonZediviPlayer& player) {
  const auto* answer = message.As<protocol::PlayCard>();
  const Card* card = answer ? Cards::CardForByte(answer->Card) : nullptr;
  if (!card) return;
  player.PlayCard(game, card);
  AskNextOr(game, *TrickEndState);
}

void ATrickEndState::Enter(AGame& game) {
  ABaseModel& model = Model();
  model.SaveTrick();
  const bool lastTrick = !model.HasNextTrick();
  // Must come before `SetCurrentPlayer`: the score is worked out from the seat that led, which the
  // winner then replaces.
  const TrickScore trick = ComputeTrickScore(lastTrick);
  model.SetCurrentPlayer(*trick.Winner);
  IZediviTeam& team = model.Team(*trick.Winner);
  team.AddToCurrentScore(trick.Score);
  team.AddWonTrick();
  game.SendMessageToAll(MakeMessage<protocol::TrickOverNotification>(trick.Score, trick.Winner->PlayerIndex()));
  game.SetState(lastTrick ? *StateIfHasNoMoreTrick : *StateIfStillHasTrick);
}

void AGameOverState::Enter(AGame& game) {
  ABaseModel& model = Model();
  const GameScore round = ComputeGameScore();
  game.SendMessageToAll(
      MakeMessage<protocol::RoundOverNotification>(round.Success, round.Capot, round.ScoreTeam1(), round.ScoreTeam2()));
  // Added before the test below, so that this round's points can end the game.
  for (IZediviTeam& team : model.Teams()) team.AddToHandScore(round.Scores[team.Id()]);

  const int score1 = model.Team1().GameScore();
  const int score2 = model.Team2().GameScore();
  // With a target of 1000, 1000 to 990 ends the game, while 990 to 980 or 1010 to 1010 brings
  // another round.
  if (std::max(score1, score2) < MinPointsToWinGame() || score1 == score2) {
    game.SendMessageToAll(MakeMessage<protocol::NewRoundNotification>());
    game.SendMessageToAll(MakeMessage<protocol::StartGame>());
    model.IncrementRoundNumber();
    return game.SetState(*NewRoundState);
  }

  // Each human hears its own team's result: sent to all, a second human would hear the other team's last.
  for (ICommonZediviPlayer* player : model.Players()) {
    // Kept for the statistics state, which reads it back through `FinalScore`.
    player->SetFinalScore(model.Team(*player).GameScore());
    game.SendMessageTo(*player, MakeMessage<protocol::GameOverNotification>(WinnerHelper::IsWinner(model, *player)));
  }
  game.SetState(*EndGameStatsState);
}

void AEndGameStatsState::Enter(AGame& game) {
  const ABaseModel& model = Model();
  auto stats = MakeMessage<protocol::EndGameStatsNotification>();
  for (const ICommonZediviPlayer* player : model.Players()) {
    const bool win = WinnerHelper::IsWinner(model, *player);
    const int team = model.TeamId(*player);
    if (const auto* npc = dynamic_cast<const NpcUser*>(&player->User())) {
      stats->NpcEndGameItems.push_back(
          {win, team, player->PlayerIndex(), player->FinalScore(), npc->BigAvatarUrl, npc->UserName});
    } else {
      stats->UserEndGameItems.push_back(
          {win, team, player->PlayerIndex(), player->FinalScore(), player->User().UserId()});
    }
  }
  // Goes out before the reset, which removes the computer seats.
  game.SendMessageToAll(stats);
  game.SetState(*ResetGameState);
}

}  // namespace zedivi::localserver
