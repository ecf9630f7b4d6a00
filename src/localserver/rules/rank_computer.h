#pragma once

#include "localserver/cards/card.h"

namespace zedivi::localserver {

/// The strength of cards within a trick: any trump beats the led (open) suit, which beats the other two.
namespace RankComputer {

inline constexpr int _trumpPound = 100;
inline constexpr int _openSuitPound = 10;
inline constexpr int _nullRank = 0;

inline int ComputeRank(const Card* card, const CardSuit* trumpSuit, const CardSuit* openSuit) {
  if (!card) return _nullRank;
  if (card->Suit == trumpSuit) return card->Rank->TrumpRank * _trumpPound;
  return card->Rank->NoTrumpRank * (card->Suit == openSuit ? _openSuitPound : 1);
}

/// The earliest of equals; none for an empty list.
const Card* GetStrongestCard(const CardList& cards, const CardSuit* trumpSuit, const CardSuit* openSuit);
int GetStrongestRank(const CardList& cards, const CardSuit* trumpSuit, const CardSuit* openSuit);
bool ContainsStrongerRank(int rank, const CardList& cards, const CardSuit* trumpSuit, const CardSuit* openSuit);
bool ContainsStrongerCard(int rank, const CardList& cards, const CardSuit* trumpSuit, const CardSuit* openSuit);
CardList GetCardsStrongerThanRank(int rank, const CardList& cards, const CardSuit* trumpSuit, const CardSuit* openSuit);

}  // namespace RankComputer

/// Orders cards by their strength in one trick.
class RankComparer {
 public:
  RankComparer(const CardSuit* trumpSuit, const CardSuit* trickSuit) : _trumpSuit(trumpSuit), _trickSuit(trickSuit) {}

  /// -1, 0 or 1.
  int Compare(const Card* c1, const Card* c2) const;

 private:
  const CardSuit* _trumpSuit;
  const CardSuit* _trickSuit;
};

namespace ScoreComputer {

inline int ComputeScore(const Card* card, const CardSuit* trump) {
  return card->Suit == trump ? card->Rank->TrumpScore : card->Rank->NoTrumpScore;
}

}  // namespace ScoreComputer

}  // namespace zedivi::localserver
