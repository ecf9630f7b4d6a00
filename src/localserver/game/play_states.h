#pragma once

#include "localserver/game/asking_state.h"
#include "localserver/rules/scores.h"

namespace zedivi::localserver {

/// Asks the four seats for a card, from the leader on.
class ATrickState final : public AAskingState<ICommonZediviPlayer> {
 public:
  explicit ATrickState(ABaseModel& model) : model_(model) {}

  void Enter(AGame& game) override;

  AGameState* TrickEndState = nullptr;

 private:
  void Ask(AGame& game, ICommonZediviPlayer& player) override { player.AskForPlayCard(game); }
  void HandleAnswer(AGame& game, const protocol::IToServerMessage& message, ICommonZediviPlayer& player) override;

  ABaseModel& model_;
};

/// Credits the trick to its winner, who leads the next.
template <class ScoreController>
class ATrickEndState final : public AGameState {
 public:
  explicit ATrickEndState(typename ScoreController::Model& model) : model_(model) {}

  void Enter(AGame& game) override;

  AGameState* StateIfStillHasTrick = nullptr;
  AGameState* StateIfHasNoMoreTrick = nullptr;

 private:
  typename ScoreController::Model& model_;
};

/// Scores the round. The game is over once a team has reached the target and the two scores differ.
template <class ScoreController>
class AGameOverState final : public AGameState {
 public:
  AGameOverState(typename ScoreController::Model& model, Function<int()> minPointsToWinGame)
      : model_(model), minPointsToWinGame_(std::move(minPointsToWinGame)) {}

  void Enter(AGame& game) override;

  AGameState* NewRoundState = nullptr;
  AGameState* EndGameStatsState = nullptr;

 private:
  typename ScoreController::Model& model_;
  Function<int()> minPointsToWinGame_;
};

/// Sends every seat's final result. No chips change hands.
class AEndGameStatsState final : public AGameState {
 public:
  explicit AEndGameStatsState(ABaseModel& model) : model_(model) {}

  void Enter(AGame& game) override;

  AGameState* ResetGameState = nullptr;

 private:
  ABaseModel& model_;
};

using ZediviTrickState = ATrickState;
using ZediviTrickEndState = ATrickEndState<ZediviScoreController>;
using ZediviGameOverState = AGameOverState<ZediviScoreController>;
using ZediviEndGameStatsState = AEndGameStatsState;

using CoincheTrickState = ATrickState;
using CoincheTrickEndState = ATrickEndState<CoincheScoreController>;
using CoincheGameOverState = AGameOverState<CoincheScoreController>;
using CoincheEndGameStatsState = AEndGameStatsState;

}  // namespace zedivi::localserver
