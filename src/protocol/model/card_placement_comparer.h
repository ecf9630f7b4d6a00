#pragma once

#include <map>
#include <vector>

#include "protocol/model/card.h"

namespace zedivi::protocol {

/// Orders a hand: red and black suits alternate, and each runs from its weakest card to its strongest.
class CardPlacementComparer {
 public:
  CardPlacementComparer(std::vector<Card> hand, const IIsTrumpResolver& trump);

  /// Negative, zero or positive as `x` goes before, with or after `y`.
  int32_t Compare(const Card& x, const Card& y) const;
  bool operator()(const Card& x, const Card& y) const { return Compare(x, y) < 0; }

  /// Works the suits' weights out again from `CardsCollection`.
  void RefreshColors();

  std::vector<const CardColor*> ColorList;
  std::vector<Card> CardsCollection;
  std::map<const CardColor*, int32_t> ColorValues;
  const IIsTrumpResolver* IsTrumpResolver;

 private:
  int32_t WeightOf(const Card& card) const;
};

}  // namespace zedivi::protocol
