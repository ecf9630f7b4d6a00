#pragma once

#include "localserver/game/asking_state.h"
#include "localserver/seats/card_dispensers.h"

namespace zedivi::localserver {

/// Deals five cards each and turns one up.
class FirstDistributionRoundState final : public AGameState {
 public:
  FirstDistributionRoundState(AZediviModel& model, const classic::ACardDispenser& cardDispenser)
      : ZediviModel(model), cardDispenser_(cardDispenser) {}

  void Enter(AGame& game) override;

  AGameState* FirstTrumpRoundState = nullptr;

  AZediviModel& ZediviModel;

 private:
  const classic::ACardDispenser& cardDispenser_;
};

/// Goes round the table from the opener until a seat takes.
class ATrumpRoundState : public AAskingState<IZediviPlayer> {
 public:
  explicit ATrumpRoundState(AZediviModel& model) : ZediviModel(model) {}

  void Enter(AGame& game) override;

  AGameState* SecondDistributionRoundState = nullptr;
  AZediviModel& ZediviModel;

 protected:
  void Take(AGame& game, IZediviPlayer& player, const CardSuit* suit);
};

/// Offers the suit of the turned card.
class FirstTrumpRoundState final : public ATrumpRoundState {
 public:
  using ATrumpRoundState::ATrumpRoundState;

  AGameState* SecondTrumpRoundState = nullptr;

 private:
  void Ask(AGame& game, IZediviPlayer& player) override { player.AskForTrump(game); }
  void HandleAnswer(AGame& game, const protocol::IToServerMessage& message, IZediviPlayer& player) override;
};

/// Lets each seat name any suit, even the one just refused. Four more passes give up the deal.
class SecondTrumpRoundState final : public ATrumpRoundState {
 public:
  using ATrumpRoundState::ATrumpRoundState;

  AGameState* FirstDistributionRoundState = nullptr;

 private:
  void Ask(AGame& game, IZediviPlayer& player) override { player.AskForSelectTrump(game); }
  void HandleAnswer(AGame& game, const protocol::IToServerMessage& message, IZediviPlayer& player) override;
};

/// Completes the hands.
class SecondDistributionRoundState final : public AGameState {
 public:
  SecondDistributionRoundState(AZediviModel& model, const classic::ACardDispenser& cardDispenser)
      : ZediviModel(model), cardDispenser_(cardDispenser) {}

  void Enter(AGame& game) override;

  AGameState* TrickState = nullptr;

  AZediviModel& ZediviModel;

 private:
  const classic::ACardDispenser& cardDispenser_;
};

}  // namespace zedivi::localserver
