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
  /// The least number of trumps, the turned card included when it is of that suit.
  static constexpr int _nbMinTrump = 3;

  static bool HasEnoughTrump(const CardList& playerCards, const Card* playmateCard, const CardSuit* trumpSuit);
  static bool HasJackAndNine(const CardList& playerCards, const Card* playmateCard, const CardSuit* trumpSuit);
  static double NbPointsIfTakeSuit(const CardList& playerCards, const Card* playmateCard, const CardSuit* trumpSuit,
                                   const WinRateComputer& ratingComputer);
  /// 0 for a hand not worth taking. `rand`, in [0, 1), decides the borderline ones.
  static double scoreIfTakeTrump(const CardList& playerCards, const Card* playmateCard, const CardSuit* trumpSuit,
                                 const WinRateComputer& ratingComputer, double rand);

  IRandomSource& _random;
};

}  // namespace zedivi::localserver
