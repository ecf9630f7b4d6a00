/*
 * Seats report through these senders: the base covers card play, and one derived struct for each
 * game adds its deals and bids. A seat calls them from its own methods and passes itself as the
 * player. The AskFor calls put a question, the others tell what was dealt or decided. Nothing here
 * is virtual or stored, so seats can share one object but must hold it by its derived type to
 * reach the added calls.
 */
#pragma once

#include "localserver/cards/card.h"

namespace zedivi::localserver {

class AGame;
class IPlayer;

/// Turns what happens at a seat into messages. Dealt cards go to that seat alone, all else to everyone.
struct PlayerDispatcher {
  void AskForPlayCard(AGame& game, const IPlayer& player, const CardList& cards) const;
  void PlayCard(AGame& game, const IPlayer& player, const Card* playedCard) const;
  void Zedivi(AGame& game, const IPlayer& player) const;
  void Rezedivi(AGame& game, const IPlayer& player) const;
};

struct ZediviPlayerDispatcher : PlayerDispatcher {
  void AddNewCardsAndTrump(AGame& game, const IPlayer& player, const CardList& cards, const Card* trump) const;
  void AddRestOfCards(AGame& game, const IPlayer& player, const CardList& cards) const;
  void AskForTrump(AGame& game, const IPlayer& player) const;
  void AcceptTrump(AGame& game, const IPlayer& player, bool accepted) const;
  void AskForSelectTrump(AGame& game, const IPlayer& player) const;
  void SelectTrump(AGame& game, const IPlayer& player, const CardSuit* suit) const;
};

struct CoinchePlayerDispatcher : PlayerDispatcher {
  void AddNewCards(AGame& game, const IPlayer& player, const CardList& cards) const;
  void AskForContract(AGame& game, const IPlayer& player) const;
  void AskForContractOrCoinche(AGame& game, const IPlayer& player) const;
  void AskForCoinche(AGame& game, const IPlayer& player) const;
  void AskForSurcoinche(AGame& game, const IPlayer& player) const;
  // A pass, a coinche and a surcoinche have calls of their own, so no special suit or points stand
  // for them here.
  void SelectedContract(AGame& game, const IPlayer& player, const CardSuit* suit, int points) const;
  void Passed(AGame& game, const IPlayer& player) const;
  void Coinche(AGame& game, const IPlayer& player) const;
  void Surcoinche(AGame& game, const IPlayer& player) const;
};

}  // namespace zedivi::localserver
