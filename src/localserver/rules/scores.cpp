/*
 * Scores tricks and finished rounds for both games. One shared function adds up a trick and finds
 * its winner; for a round, Round decides whether the takers succeeded, and each controller then
 * turns that verdict into points by its own game's rules. Scores are indexed by team id, and a
 * side that is given nothing keeps its initial 0.
 */
#include "localserver/rules/scores.h"

#include "localserver/model/models.h"
#include "localserver/rules/rank_computer.h"

namespace zedivi::localserver {

using namespace TrickScoreHelper;

namespace {

constexpr std::array otherTeam{1, 0};

/// A round that has been played out, from the takers' side.
struct Round {
  // takers must stay declared before defenders, because the second initialiser reads its id.
  explicit Round(const ABaseModel& model)
      : takers(model.ContractOwnerTeam()), defenders(model.Team(otherTeam[takers.Id()])) {}

  GameScore Judge(int contract) const {
    const bool takersWonAll = defenders.NumberOfWonTrick() == 0;
    const bool takersWonNone = takers.NumberOfWonTrick() == 0;
    // Winning every trick succeeds whatever the contract, and winning none fails whatever the
    // contract.
    return {.Success = takersWonAll || (!takersWonNone && takers.RoundScore() >= contract),
            .Capot = takersWonAll || takersWonNone,
            .Contract = contract};
  }

  const IZediviTeam& takers;
  const IZediviTeam& defenders;
};

}  // namespace

TrickScore TrickScoreHelper::ComputeTrickScore(const ABaseModel& model, bool lastTrick) {
  const CardSuit* trump = model.ContractSuit();
  // The led suit comes from the current player's card, so all seats must have played and the turn
  // must not have moved on yet.
  const CardSuit* led = model.CurrentPlayer().PlayedCard()->Suit;
  TrickScore result{.Score = lastTrick ? lastTrickBonus : 0};
  int bestRank = 0;
  for (ICommonZediviPlayer* player : model.Players()) {
    result.Score += ScoreComputer::ComputeScore(player->PlayedCard(), trump);
    // Only a strictly higher rank takes over, so an equal one leaves the earlier winner in place.
    if (const int rank = RankComputer::ComputeRank(player->PlayedCard(), trump, led); rank > bestRank) {
      bestRank = rank;
      result.Winner = player;
    }
  }
  return result;
}

TrickScore ZediviScoreController::ComputeTrickScore(const AZediviModel& model, bool lastTrick) {
  // The qualified name matters: unqualified, it would find this member first and call itself
  // without end.
  return TrickScoreHelper::ComputeTrickScore(model, lastTrick);
}

GameScore ZediviScoreController::ComputeGameScore(const AZediviModel& model) {
  const Round round(model);
  GameScore result = round.Judge(minWinnerScore);
  int& takers = result.Scores[round.takers.Id()];
  int& defenders = result.Scores[round.defenders.Id()];

  // With 82 needed, takers on 95 score 95 and leave 67; on 75 they score 0 and the defenders take
  // all 162.
  if (!result.Success) {
    defenders = result.Capot ? capotScore : totalScore;
  } else if (result.Capot) {
    takers = capotScore;
  } else {
    takers = round.takers.RoundScore();
    defenders = totalScore - takers;
  }

  // Takers who fail lose even their own king and queen of trumps.
  if (const IPlayer* holder = model.ZediviAndRezediviPlayer()) {
    (result.Success ? result.Scores[model.TeamId(*holder)] : defenders) += zediviAndRezediviBonus;
  }
  return result;
}

TrickScore CoincheScoreController::ComputeTrickScore(const ACoincheModel& model, bool lastTrick) {
  return TrickScoreHelper::ComputeTrickScore(model, lastTrick);
}

GameScore CoincheScoreController::ComputeGameScore(const ACoincheModel& model) {
  const Round round(model);
  GameScore result = round.Judge(model.ContractPoints());
  int& takers = result.Scores[round.takers.Id()];
  int& defenders = result.Scores[round.defenders.Id()];
  const int multiplier = model.IsContractCoinche()      ? coincheMultiplier
                         : model.IsContractSurcoinche() ? surcoincheMultiplier
                                                        : normalMultiplier;
  // The multiplier applies to the contract alone, not to card points. A coinched 100 made with 110
  // gives 2 * 100 + 110 = 310; a surcoinched 100 that fails gives the defenders 3 * 100 + 162 =
  // 462.
  const int stake = multiplier * model.ContractPoints();

  if (!result.Success) {
    defenders = stake + (result.Capot ? capotScore : totalScore);
  } else if (result.Capot) {
    takers = stake + capotScore;
  } else {
    takers = stake + round.takers.RoundScore();
    // Defenders who coinched a contract that is made keep nothing of their tricks.
    if (multiplier == normalMultiplier) defenders = totalScore - round.takers.RoundScore();
  }

  // Unlike in Zedivi, the bonus stays with the holder's team even when the contract fails.
  if (const IPlayer* holder = model.ZediviAndRezediviPlayer()) {
    result.Scores[model.TeamId(*holder)] += zediviAndRezediviBonus;
  }
  return result;
}

bool WinnerHelper::IsWinner(const ABaseModel& model, const IPlayer& player) {
  // Equal scores would count as a win for Team1.
  const IZediviTeam& winners = model.Team1().GameScore() < model.Team2().GameScore() ? model.Team2() : model.Team1();
  return model.TeamId(player) == winners.Id();
}

}  // namespace zedivi::localserver
