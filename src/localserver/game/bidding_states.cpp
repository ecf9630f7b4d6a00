#include "localserver/game/bidding_states.h"

#include "localserver/game/room_states.h"
#include "localserver/model/models.h"
#include "protocol/messages/coinche.h"

namespace zedivi::localserver {

void DistributionRoundState::Enter(AGame& game) {
  OpenRound(game, model_);
  cardDispenser_.DistributeAllCards(game, model_);
  game.SetState(*AskForContractState);
}

bool ABiddingState::TryPass(AGame& game, const Request& message, ICoinchePlayer& player, AGameState& afterLast) {
  if (!message.As<protocol::Pass>()) return false;
  player.Passed(game);
  AskNextOr(game, afterLast);
  return true;
}

bool ABiddingState::TryBid(AGame& game, const Request& message, ICoinchePlayer& player, AGameState& ifOpen,
                           AGameState& ifCapot) {
  const auto* bid = message.As<protocol::coinche::SelectContract>();
  const CardSuit* suit = bid ? Cards::SuitForByte(bid->Suit) : nullptr;
  if (!suit) return false;
  model_.SetContract(player, suit, bid->Points);
  player.SelectedContract(game, suit, bid->Points);
  game.SetState(model_.CanOverbid() ? ifOpen : ifCapot);
  return true;
}

bool ABiddingState::TryCoinche(AGame& game, const Request& message, ICoinchePlayer& player, AGameState& next) {
  if (!message.As<protocol::Coinche>()) return false;
  model_.Coinche(player);
  player.Coinche(game);
  game.SetState(next);
  return true;
}

void ABiddingState::AskOpponentsOf(AGame& game, const IPlayer& player) {
  ICoinchePlayer& next = model_.GetNextPlayer(player);
  AskInTurn(game, std::vector{&next, &model_.Teammate(next)});
}

void AskForContractState::Enter(AGame& game) { AskInTurn(game, model_.GetPlayersFromCurrentPlayer()); }

void AskForContractState::HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) {
  if (TryBid(game, message, player, *AskForContractOrCoincheState, *AskForCoincheState)) return;
  TryPass(game, message, player, *DistributionState);
}

void AskForContractOrCoincheState::Enter(AGame& game) {
  const IPlayer& owner = *model_.ContractOwner();
  ICoinchePlayer& next = model_.GetNextPlayer(owner);
  AskInTurn(game, std::vector{&next, &model_.Teammate(owner), &model_.Teammate(next)});
}

void AskForContractOrCoincheState::Ask(AGame& game, ICoinchePlayer& player) {
  if (&model_.Team(player) == &model_.ContractOwnerTeam()) return player.AskForContract(game);
  player.AskForContractOrCoinche(game);
}

void AskForContractOrCoincheState::HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) {
  if (TryBid(game, message, player, *AskForContractOrCoinche, *AskForCoincheState)) return;
  if (TryCoinche(game, message, player, *AskForSurcoincheState)) return;
  TryPass(game, message, player, *ContractSelectedState);
}

void AskForCoincheState::Enter(AGame& game) { AskOpponentsOf(game, *model_.ContractOwner()); }

void AskForCoincheState::HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) {
  if (TryCoinche(game, message, player, *AskForSurcoincheState)) return;
  TryPass(game, message, player, *ContractSelectedState);
}

void AskForSurcoincheState::Enter(AGame& game) { AskOpponentsOf(game, *model_.CoincheOwner()); }

void AskForSurcoincheState::HandleAnswer(AGame& game, const Request& message, ICoinchePlayer& player) {
  if (TryPass(game, message, player, *ContractSelectedState) || !message.As<protocol::Surcoinche>()) return;
  model_.Surcoinche(player);
  player.Surcoinche(game);
  game.SetState(*ContractSelectedState);
}

void ContractSelectedState::Enter(AGame& game) {
  model_.FindZediviAndRezediviPlayer();
  game.SendMessageToAll(protocol::MakeMessage<protocol::coinche::SelectedContractNotification>(
      model_.ContractOwner()->PlayerIndex(), model_.ContractSuit()->ByteValue, model_.ContractPoints(),
      model_.IsContractCoinche(), model_.IsContractSurcoinche()));
  game.SetState(*TrickState);
}

}  // namespace zedivi::localserver
