#pragma once

#include "foundation/config/setting_keys.h"
#include "localserver/game/asking_state.h"
#include "localserver/game/room_states.h"
#include "localserver/rules/scores.h"

namespace zedivi::localserver {

/// Asks the four seats for a card, from the leader on.
class ATrickState : public AAskingState<ICommonZediviPlayer> {
 public:
  void Enter(AGame& game) override;

  virtual ABaseModel& Model() const = 0;

  AGameState* TrickEndState = nullptr;

 private:
  void Ask(AGame& game, ICommonZediviPlayer& player) override { player.AskForPlayCard(game); }
  void HandleAnswer(AGame& game, const protocol::IToServerMessage& message, ICommonZediviPlayer& player) override;
};

/// Credits the trick to its winner, who leads the next.
class ATrickEndState : public AGameState {
 public:
  void Enter(AGame& game) override;

  virtual ABaseModel& Model() const = 0;
  /// The four cards on the table, while the current player is still the one who led.
  virtual TrickScore ComputeTrickScore(bool lastTrick) const = 0;

  AGameState* StateIfStillHasTrick = nullptr;
  AGameState* StateIfHasNoMoreTrick = nullptr;
};

template <class ScoreController>
class TrickEndStateOf final : public ATrickEndState, public ModelField<typename ScoreController::Model> {
 public:
  explicit TrickEndStateOf(typename ScoreController::Model& model)
      : ModelField<typename ScoreController::Model>(model) {}

  typename ScoreController::Model& Model() const override { return this->Held(); }
  TrickScore ComputeTrickScore(bool lastTrick) const override {
    return ScoreController::ComputeTrickScore(this->Held(), lastTrick);
  }
};

/// Scores the round. The game is over once a team has reached the target and the two scores differ.
class AGameOverState : public AGameState {
 public:
  void Enter(AGame& game) override;

  /// Read again at every round.
  virtual int MinPointsToWinGame() const = 0;
  virtual ABaseModel& Model() const = 0;
  virtual GameScore ComputeGameScore() const = 0;

  AGameState* NewRoundState = nullptr;
  AGameState* EndGameStatsState = nullptr;
};

template <class ScoreController, const char* kPointsKey>
class GameOverStateOf final : public AGameOverState, public ModelField<typename ScoreController::Model> {
 public:
  GameOverStateOf(typename ScoreController::Model& model, AbstractConfigAsset& config)
      : ModelField<typename ScoreController::Model>(model), config(&config) {}

  int MinPointsToWinGame() const override { return config->GetInt(kPointsKey); }
  typename ScoreController::Model& Model() const override { return this->Held(); }
  GameScore ComputeGameScore() const override { return ScoreController::ComputeGameScore(this->Held()); }

  AbstractConfigAsset* config;
};

/// Sends every seat's final result. No chips change hands.
class AEndGameStatsState : public AGameState {
 public:
  void Enter(AGame& game) override;

  virtual ABaseModel& Model() const = 0;

  AGameState* ResetGameState = nullptr;
};

using ZediviTrickState = StateWithModel<ATrickState, AZediviModel>;
using ZediviTrickEndState = TrickEndStateOf<ZediviScoreController>;
using ZediviGameOverState = GameOverStateOf<ZediviScoreController, kOfflineZediviPointsKey>;
using ZediviEndGameStatsState = StateWithModel<AEndGameStatsState, AZediviModel>;

using CoincheTrickState = StateWithModel<ATrickState, ACoincheModel>;
using CoincheTrickEndState = TrickEndStateOf<CoincheScoreController>;
using CoincheGameOverState = GameOverStateOf<CoincheScoreController, kOfflineCoinchePointsKey>;
using CoincheEndGameStatsState = StateWithModel<AEndGameStatsState, ACoincheModel>;

}  // namespace zedivi::localserver
