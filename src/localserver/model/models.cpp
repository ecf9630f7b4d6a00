/*
 * Adds to the shared state what Coinche bidding needs: the points, the two flags, who set them and
 * the bids made. ClearContract wipes all of it, and each of the three resets runs it beside the
 * base class's own.
 */
#include "localserver/model/models.h"

namespace zedivi::localserver {

void CoincheModel::Init() {
  ClearContract();
  ACoincheModel::Init();
}

void CoincheModel::NewRound() {
  ClearContract();
  ACoincheModel::NewRound();
}

void CoincheModel::ResetModel() {
  ACoincheModel::ResetModel();
  ClearContract();
}

void CoincheModel::SetContract(ICoinchePlayer& player, const CardSuit* suit, int points) {
  SetContractOwner(&player);
  SetContractSuit(suit);
  _contractPoints = points;
  _contractHistory.push_back({player.PlayerIndex(), Contract::GetContract(suit, points)});
}

// A standing bid of kCapotPoints cannot be raised, and neither can a coinched one, whatever its
// points.
bool CoincheModel::CanOverbid() const { return !_coinche && !_surcoinche && _contractPoints < Contract::kCapotPoints; }

void CoincheModel::Coinche(ICoinchePlayer& player) {
  _coincheOwner = &player;
  _coinche = true;
}

void CoincheModel::Surcoinche(ICoinchePlayer& player) {
  _surcoincheOwner = &player;
  _coinche = false;
  _surcoinche = true;
}

void CoincheModel::ClearContract() {
  _contractHistory.clear();
  SetContractOwner(nullptr);
  SetContractSuit(nullptr);
  _coincheOwner = _surcoincheOwner = nullptr;
  _contractPoints = 0;
  _coinche = _surcoinche = false;
}

}  // namespace zedivi::localserver
