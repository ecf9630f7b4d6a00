#pragma once

#include "localserver/cards/card.h"
#include "localserver/cards/random.h"

namespace zedivi::localserver {

class IZediviPlayer;

/// Estimates the chance that each card of a hand wins its trick.
class WinRateComputer {
 public:
  explicit WinRateComputer(CardList allCards) : _allCards(std::move(allCards)) {}
  WinRateComputer(CardList playerCards, const Card* turnedCard) : _allCards(std::move(playerCards)) {
    _allCards.push_back(turnedCard);
  }

  double getRate(const Card* card, const CardSuit* trumpSuit) const;
  const CardList& AllCards() const { return _allCards; }

 private:
  CardList _allCards;
};

/// Decides whether a computer seat takes in Zedivi. `playmateCard` is the turned card, which the taker receives.
class AITrumpSelector {
 public:
  explicit AITrumpSelector(IRandomSource& random) : _random(random) {}

  bool IsTakeTrump(const IZediviPlayer& player) const;
  bool IsTakeTrump(const CardList& playerCards, const Card* playmateCard) const;
  /// The best of the three other suits, or none to pass.
  const CardSuit* SelectTrump(const IZediviPlayer& player) const;
  const CardSuit* SelectTrump(const CardList& playerCards, const Card* playmateCard) const;

 private:
  IRandomSource& _random;
};

}  // namespace zedivi::localserver
