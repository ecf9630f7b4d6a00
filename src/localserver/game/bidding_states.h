#pragma once

#include "localserver/game/asking_state.h"
#include "localserver/seats/card_dispensers.h"

namespace zedivi::localserver {

/// Deals all eight cards.
class DistributionRoundState final : public AGameState {
 public:
  DistributionRoundState(ACoincheModel& model, const coinche::ACardDispenser& cardDispenser)
      : CoincheModel(model), cardDispenser_(cardDispenser) {}

  void Enter(AGame& game) override;

  AGameState* AskForContractState = nullptr;

  ACoincheModel& CoincheModel;

 private:
  const coinche::ACardDispenser& cardDispenser_;
};

/// A stage of the auction, on the way of asking that it names. Each `Try` applies one kind of answer, and says
/// whether the request was of that kind.
template <class AskingBase>
class ABiddingState : public AskingBase {
 public:
  explicit ABiddingState(ACoincheModel& model) : CoincheModel(model) {}

  ACoincheModel& CoincheModel;

 protected:
  using Request = protocol::IToServerMessage;

  /// Reports the pass; where the auction goes next is the stage's own.
  static bool TryPass(AGame& game, const Request& message, ICoinchePlayer& player);
  /// The points are taken as they come. A bid that names no suit is no bid.
  bool TryBid(AGame& game, const Request& message, ICoinchePlayer& player, AGameState& ifOpen, AGameState& ifCapot);
  bool TryCoinche(AGame& game, const Request& message, ICoinchePlayer& player, AGameState& next);
};

/// Goes round the table from the opener until a seat bids. Four passes give up the deal.
class AskForContractState final : public ABiddingState<AAskingState<ICoinchePlayer>> {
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

/// Asks the seats after the standing bid's owner in turn, and begins again after each new bid. Three passes in a row
/// end the auction.
class AskForContractOrCoincheState final : public ABiddingState<ASeatAskingState<ICoinchePlayer>> {
 public:
  using ABiddingState::ABiddingState;

  void Enter(AGame& game) override;
  void Exit(AGame& game) override;

  AGameState* AskForContractOrCoinche = nullptr;
  AGameState* AskForCoincheState = nullptr;
  AGameState* ContractSelectedState = nullptr;
  AGameState* AskForSurcoincheState = nullptr;

 private:
  void AskNextPlayer(AGame& game);
  void Ask(AGame& game, ICoinchePlayer& player) override;
  void HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) override;

  /// The seat asked.
  ICoinchePlayer* _currentPlayer = nullptr;
  /// Passes since the last bid.
  int _consecutivePass = 0;
};

/// Asks the two seats after a player, the next one first, until one of them answers other than with a pass.
class AOpponentsBiddingState : public ABiddingState<ASeatAskingState<ICoinchePlayer>> {
 public:
  using ABiddingState::ABiddingState;

  void Exit(AGame& game) override;

 protected:
  void AskOpponentsOf(AGame& game, const IPlayer& player);
  /// After the second opponent's pass, moves to `afterLast`; after the first, asks the second.
  void OpponentPassed(AGame& game, const ICoinchePlayer& player, AGameState& afterLast);

  ICoinchePlayer* _opponentPlayer1 = nullptr;
  ICoinchePlayer* _opponentPlayer2 = nullptr;
  /// The one asked.
  ICoinchePlayer* _currentPlayer = nullptr;
};

/// A capot cannot be overbid; the two opponents may only coinche it.
class AskForCoincheState final : public AOpponentsBiddingState {
 public:
  using AOpponentsBiddingState::AOpponentsBiddingState;

  void Enter(AGame& game) override;

  AGameState* ContractSelectedState = nullptr;
  AGameState* AskForSurcoincheState = nullptr;

 private:
  void Ask(AGame& game, ICoinchePlayer& player) override { player.AskForCoinche(game); }
  void HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) override;
};

class AskForSurcoincheState final : public AOpponentsBiddingState {
 public:
  using AOpponentsBiddingState::AOpponentsBiddingState;

  void Enter(AGame& game) override;

  AGameState* ContractSelectedState = nullptr;

 private:
  void Ask(AGame& game, ICoinchePlayer& player) override { player.AskForSurcoinche(game); }
  void HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) override;
};

/// Announces the contract that the auction ended on.
class ContractSelectedState final : public AGameState {
 public:
  explicit ContractSelectedState(ACoincheModel& model) : CoincheModel(model) {}

  void Enter(AGame& game) override;

  AGameState* TrickState = nullptr;

  ACoincheModel& CoincheModel;

 private:
};

}  // namespace zedivi::localserver
