/*
 * Compares cards through the single number that ComputeRank gives them, so that trump and led suit
 * need no special cases here.
 */
#include "localserver/rules/rank_computer.h"

#include "localserver/cards/collection_extension.h"

namespace zedivi::localserver {

namespace RankComputer {

const Card* GetStrongestCard(const CardList& cards, const CardSuit* trumpSuit, const CardSuit* openSuit) {
  return CollectionExtension::Max(cards, RankComparer(trumpSuit, openSuit));
}

int GetStrongestRank(const CardList& cards, const CardSuit* trumpSuit, const CardSuit* openSuit) {
  // An empty list gives a null card, which ranks 0.
  return ComputeRank(GetStrongestCard(cards, trumpSuit, openSuit), trumpSuit, openSuit);
}

bool ContainsStrongerRank(int rank, const CardList& cards, const CardSuit* trumpSuit, const CardSuit* openSuit) {
  // Comparing the strongest card is enough: if it does not exceed the rank, no other does.
  return !cards.empty() && GetStrongestRank(cards, trumpSuit, openSuit) > rank;
}

bool ContainsStrongerCard(int rank, const CardList& cards, const CardSuit* trumpSuit, const CardSuit* openSuit) {
  // Takes a rank and not a card, and gives the same answer as ContainsStrongerRank.
  return ContainsStrongerRank(rank, cards, trumpSuit, openSuit);
}

CardList GetCardsStrongerThanRank(int rank, const CardList& cards, const CardSuit* trumpSuit,
                                  const CardSuit* openSuit) {
  return Cards::Where(cards, [=](const Card* card) { return ComputeRank(card, trumpSuit, openSuit) > rank; });
}

}  // namespace RankComputer

int RankComparer::Compare(const Card* c1, const Card* c2) const {
  const int rank1 = RankComputer::ComputeRank(c1, _trumpSuit, _trickSuit);
  const int rank2 = RankComputer::ComputeRank(c2, _trumpSuit, _trickSuit);
  // Ranks 300 and 80 give 1 - 0 = 1. Different cards can compare as 0, such as equal ranks in two
  // suits that are neither trump nor led.
  return (rank1 > rank2) - (rank1 < rank2);
}

}  // namespace zedivi::localserver
