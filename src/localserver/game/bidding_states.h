#pragma once

#include "localserver/game/asking_state.h"
#include "localserver/seats/card_dispensers.h"

namespace zedivi::localserver {

/// Deals all eight cards.
class DistributionRoundState final : public AGameState {
 public:
  DistributionRoundState(ACoincheModel& model, const coinche::ACardDispenser& cardDispenser)
      : model_(model), cardDispenser_(cardDispenser) {}

  void Enter(AGame& game) override;

  AGameState* AskForContractState = nullptr;

 private:
  ACoincheModel& model_;
  const coinche::ACardDispenser& cardDispenser_;
};

/// A stage of the auction. Each `Try` applies one kind of answer, and says whether the request was of that kind.
class ABiddingState : public AAskingState<ICoinchePlayer> {
 public:
  explicit ABiddingState(ACoincheModel& model) : model_(model) {}

 protected:
  using Request = protocol::IToServerMessage;

  bool TryPass(AGame& game, const Request& message, ICoinchePlayer& player, AGameState& afterLast);
  /// The points are taken as they come. A bid that names no suit is no bid.
  bool TryBid(AGame& game, const Request& message, ICoinchePlayer& player, AGameState& ifOpen, AGameState& ifCapot);
  bool TryCoinche(AGame& game, const Request& message, ICoinchePlayer& player, AGameState& next);
  void AskOpponentsOf(AGame& game, const IPlayer& player);

  ACoincheModel& model_;
};

/// Goes round the table from the opener until a seat bids. Four passes give up the deal.
class AskForContractState final : public ABiddingState {
 public:
  using ABiddingState::ABiddingState;

  void Enter(AGame& game) override;

  AGameState* DistributionState = nullptr;
  AGameState* AskForContractOrCoincheState = nullptr;
  AGameState* AskForCoincheState = nullptr;

 private:
  void Ask(AGame& game, ICoinchePlayer& player) override { player.AskForContract(game); }
  void HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) override;
};

/// Asks the three other seats about the standing bid, and begins again after each new one.
class AskForContractOrCoincheState final : public ABiddingState {
 public:
  using ABiddingState::ABiddingState;

  void Enter(AGame& game) override;

  AGameState* AskForContractOrCoinche = nullptr;
  AGameState* AskForCoincheState = nullptr;
  AGameState* ContractSelectedState = nullptr;
  AGameState* AskForSurcoincheState = nullptr;

 private:
  void Ask(AGame& game, ICoinchePlayer& player) override;
  void HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) override;
};

/// A capot cannot be overbid; the two opponents may only coinche it.
class AskForCoincheState final : public ABiddingState {
 public:
  using ABiddingState::ABiddingState;

  void Enter(AGame& game) override;

  AGameState* ContractSelectedState = nullptr;
  AGameState* AskForSurcoincheState = nullptr;

 private:
  void Ask(AGame& game, ICoinchePlayer& player) override { player.AskForCoinche(game); }
  void HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) override;
};

class AskForSurcoincheState final : public ABiddingState {
 public:
  using ABiddingState::ABiddingState;

  void Enter(AGame& game) override;

  AGameState* ContractSelectedState = nullptr;

 private:
  void Ask(AGame& game, ICoinchePlayer& player) override { player.AskForSurcoinche(game); }
  void HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) override;
};

/// Announces the contract that the auction ended on.
class ContractSelectedState final : public AGameState {
 public:
  explicit ContractSelectedState(ACoincheModel& model) : model_(model) {}

  void Enter(AGame& game) override;

  AGameState* TrickState = nullptr;

 private:
  ACoincheModel& model_;
};

}  // namespace zedivi::localserver
