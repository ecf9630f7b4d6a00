/*
 * Runs the auction as a chain of states, from the deal to the announced contract. A state asks a
 * seat on entry, and the answer goes through the Try methods, which update the model, tell the
 * player object and, for a bid or a coinche, change state. Passes are counted or passed along by
 * each stage itself. The states keep the contract and its owners in the shared CoincheModel, so
 * the model must be updated before the next state is entered.
 */
#include "localserver/game/bidding_states.h"

#include "localserver/game/room_states.h"
#include "localserver/model/models.h"
#include "protocol/messages/coinche.h"

namespace zedivi::localserver {

void DistributionRoundState::Enter(AGame& game) {
  OpenRound(game, CoincheModel);
  cardDispenser_.DistributeAllCards(game, CoincheModel);
  game.SetState(*AskForContractState);
}

template <class AskingBase>
bool ABiddingState<AskingBase>::TryPass(AGame& game, const Request& message, ICoinchePlayer& player) {
  // A null result means another kind of message, so the caller can go on to try the next kind.
  if (!message.As<protocol::Pass>()) return false;
  player.Passed(game);
  return true;
}

template <class AskingBase>
bool ABiddingState<AskingBase>::TryBid(AGame& game, const Request& message, ICoinchePlayer& player, AGameState& ifOpen,
                                       AGameState& ifCapot) {
  const auto* bid = message.As<protocol::coinche::SelectContract>();
  // The suit stays null both for a message that is no bid and for a byte that names no suit.
  // Either way nothing changes and the seat is still being asked.
  const CardSuit* suit = bid ? Cards::SuitForByte(bid->Suit) : nullptr;
  if (!suit) return false;
  // This must come before SetState, since AskForContractOrCoincheState and AskForCoincheState read
  // the contract's owner as soon as they are entered.
  CoincheModel.SetContract(player, suit, bid->Points);
  player.SelectedContract(game, suit, bid->Points);
  game.SetState(CoincheModel.CanOverbid() ? ifOpen : ifCapot);
  return true;
}

template <class AskingBase>
bool ABiddingState<AskingBase>::TryCoinche(AGame& game, const Request& message, ICoinchePlayer& player,
                                           AGameState& next) {
  if (!message.As<protocol::Coinche>()) return false;
  // Recorded before the change of state, because AskForSurcoincheState starts from the coinche's
  // owner.
  CoincheModel.Coinche(player);
  player.Coinche(game);
  game.SetState(next);
  return true;
}

// The template bodies live in this source file, so each asking base in use is instantiated here
// for the benefit of other files. A stage built on a new base needs its own line.
template class ABiddingState<AAskingState<ICoinchePlayer>>;
template class ABiddingState<ASeatAskingState<ICoinchePlayer>>;

void AskForContractState::Enter(AGame& game) { AskInTurn(game, CoincheModel.GetPlayersFromCurrentPlayer()); }

void AskForContractState::HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) {
  // Once a bid is taken the state has already been left, so the message must not be tried as
  // anything else.
  if (TryBid(game, message, player, *AskForContractOrCoincheState, *AskForCoincheState)) return;
  if (TryPass(game, message, player)) AskNextOr(game, *DistributionState);
}

void AskForContractOrCoincheState::Enter(AGame& game) {
  // Starts at the bidder, but AskNextPlayer steps forward before it asks, so the first seat heard
  // is the one after the bidder.
  _currentPlayer = CoincheModel.Players()[CoincheModel.ContractOwner()->PlayerIndex()];
  _consecutivePass = 0;
  AskNextPlayer(game);
}

void AskForContractOrCoincheState::Exit(AGame& game) {
  ABiddingState::Exit(game);
  _currentPlayer = nullptr;
  _consecutivePass = 0;
}

void AskForContractOrCoincheState::AskNextPlayer(AGame& game) {
  _currentPlayer = &CoincheModel.GetNextPlayer(*_currentPlayer);
  AskSeat(game, *_currentPlayer);
}

void AskForContractOrCoincheState::Ask(AGame& game, ICoinchePlayer& player) {
  // Teams are compared by address. The side that holds the contract is asked only for a higher
  // one, while the other side is also offered the coinche.
  if (&CoincheModel.Team(player) == &CoincheModel.ContractOwnerTeam()) return player.AskForContract(game);
  player.AskForContractOrCoinche(game);
}

void AskForContractOrCoincheState::HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) {
  if (TryBid(game, message, player, *AskForContractOrCoinche, *AskForCoincheState)) return;
  if (TryCoinche(game, message, player, *AskForSurcoincheState)) return;
  if (!TryPass(game, message, player)) return;
  // The third pass in a row ends the auction: after a bid the three other seats have then all
  // declined, and the bidder is not asked about the bid again.
  if (++_consecutivePass > 2) return game.SetState(*ContractSelectedState);
  AskNextPlayer(game);
}

void AOpponentsBiddingState::Exit(AGame& game) {
  ABiddingState::Exit(game);
  _opponentPlayer1 = _opponentPlayer2 = _currentPlayer = nullptr;
}

void AOpponentsBiddingState::AskOpponentsOf(AGame& game, const IPlayer& player) {
  _opponentPlayer1 = &CoincheModel.GetNextPlayer(player);
  // The teammate of the next seat is the other opponent, so no seat numbers are needed.
  _opponentPlayer2 = &CoincheModel.Teammate(*_opponentPlayer1);
  _currentPlayer = _opponentPlayer1;
  AskSeat(game, *_currentPlayer);
}

void AOpponentsBiddingState::OpponentPassed(AGame& game, const ICoinchePlayer& player, AGameState& afterLast) {
  // Only the first opponent's pass leaves someone to ask; a pass from the second moves on.
  if (&player != _opponentPlayer1) return game.SetState(afterLast);
  _currentPlayer = _opponentPlayer2;
  AskSeat(game, *_currentPlayer);
}

void AskForCoincheState::Enter(AGame& game) { AskOpponentsOf(game, *CoincheModel.ContractOwner()); }

void AskForCoincheState::HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) {
  // A coinche from the first opponent leaves at once, without asking the second.
  if (TryCoinche(game, message, player, *AskForSurcoincheState)) return;
  if (TryPass(game, message, player)) OpponentPassed(game, player, *ContractSelectedState);
}

// The opponents of the seat that coinched are the contract's own side, so these are the two who
// may answer it.
void AskForSurcoincheState::Enter(AGame& game) { AskOpponentsOf(game, *CoincheModel.CoincheOwner()); }

void AskForSurcoincheState::HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) {
  if (TryPass(game, message, player)) return OpponentPassed(game, player, *ContractSelectedState);
  // Any other message is ignored, and the same seat stays asked.
  if (!message.As<protocol::Surcoinche>()) return;
  CoincheModel.Surcoinche(player);
  player.Surcoinche(game);
  game.SetState(*ContractSelectedState);
}

// Waits for no request: it announces and moves straight on to the tricks. The contract's owner and
// suit are dereferenced, so a contract must have been set before this state is entered.
void ContractSelectedState::Enter(AGame& game) {
  CoincheModel.FindZediviAndRezediviPlayer();
  game.SendMessageToAll(protocol::MakeMessage<protocol::coinche::SelectedContractNotification>(
      CoincheModel.ContractOwner()->PlayerIndex(), CoincheModel.ContractSuit()->ByteValue,
      CoincheModel.ContractPoints(), CoincheModel.IsContractCoinche(), CoincheModel.IsContractSurcoinche()));
  game.SetState(*TrickState);
}

}  // namespace zedivi::localserver
