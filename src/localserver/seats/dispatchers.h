#pragma once

#include "localserver/cards/card.h"

namespace zedivi::localserver {

class AGame;
class IPlayer;

/// Turns what happens at a seat into messages. Dealt cards go to that seat alone, all else to everyone.
struct PlayerDispatcher {
  static void AskForPlayCard(AGame& game, const IPlayer& player, const CardList& cards);
  static void PlayCard(AGame& game, const IPlayer& player, const Card* playedCard);
  static void Zedivi(AGame& game, const IPlayer& player);
  static void Rezedivi(AGame& game, const IPlayer& player);
};

struct ZediviPlayerDispatcher : PlayerDispatcher {
  static void AddNewCardsAndTrump(AGame& game, const IPlayer& player, const CardList& cards, const Card* trump);
  static void AddRestOfCards(AGame& game, const IPlayer& player, const CardList& cards);
  static void AskForTrump(AGame& game, const IPlayer& player);
  static void AcceptTrump(AGame& game, const IPlayer& player, bool accepted);
  static void AskForSelectTrump(AGame& game, const IPlayer& player);
  static void SelectTrump(AGame& game, const IPlayer& player, const CardSuit* suit);
};

struct CoinchePlayerDispatcher : PlayerDispatcher {
  static void AddNewCards(AGame& game, const IPlayer& player, const CardList& cards);
  static void AskForContract(AGame& game, const IPlayer& player);
  static void AskForContractOrCoinche(AGame& game, const IPlayer& player);
  static void AskForCoinche(AGame& game, const IPlayer& player);
  static void AskForSurcoinche(AGame& game, const IPlayer& player);
  static void SelectedContract(AGame& game, const IPlayer& player, const CardSuit* suit, int points);
  static void Passed(AGame& game, const IPlayer& player);
  static void Coinche(AGame& game, const IPlayer& player);
  static void Surcoinche(AGame& game, const IPlayer& player);
};

}  // namespace zedivi::localserver
