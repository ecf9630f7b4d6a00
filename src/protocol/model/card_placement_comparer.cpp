/*
 * Sorts cards by the weight of their suit first, and by strength only within a suit. The weights
 * depend on which suits the hand holds: RefreshColors collects those suits and adjusts one weight
 * when exactly three are present, and Compare then reads the resulting map.
 */
#include "protocol/model/card_placement_comparer.h"

#include <algorithm>

namespace zedivi::protocol {

// The resolver is kept by address, so it must outlive the comparer and its copies.
CardPlacementComparer::CardPlacementComparer(std::vector<Card> hand, const IIsTrumpResolver& trump)
    : CardsCollection(std::move(hand)), IsTrumpResolver(&trump) {
  RefreshColors();
}

int32_t CardPlacementComparer::Compare(const Card& x, const Card& y) const {
  if (const int32_t bySuit = WeightOf(x) - WeightOf(y)) return bySuit;
  return x.Strength(*IsTrumpResolver) - y.Strength(*IsTrumpResolver);
}

void CardPlacementComparer::RefreshColors() {
  ColorValues = {{CardColor::ColorHeart, CardColor::SortValueBaseHeart},
                 {CardColor::ColorClub, CardColor::SortValueBaseClub},
                 {CardColor::ColorDiamond, CardColor::SortValueBaseDiamond},
                 {CardColor::ColorSpade, CardColor::SortValueBaseSpade}};

  const auto listed = [this](const CardColor* color) { return std::ranges::count(ColorList, color) > 0; };
  for (const Card& card : CardsCollection) {
    // A card with a null colour adds no suit. The check reads the list as it grows, so each suit
    // enters once.
    if (card.Color() && !listed(card.Color())) ColorList.push_back(card.Color());
  }
  if (ColorList.size() != 3) return;

  // Without clubs, spades is the only black suit beside two red ones, so its weight moves; without
  // diamonds the same goes for hearts. A hand lacking hearts or spades keeps the base weights.
  if (!listed(CardColor::ColorClub)) {
    ColorValues[CardColor::ColorSpade] = CardColor::SortValue3ColorsSpadeNoClub;
  } else if (!listed(CardColor::ColorDiamond)) {
    ColorValues[CardColor::ColorHeart] = CardColor::SortValue3ColorsHeartNoDiamond;
  }
}

int32_t CardPlacementComparer::WeightOf(const Card& card) const {
  const auto found = ColorValues.find(card.Color());
  return found == ColorValues.end() ? 0 : found->second;
}

}  // namespace zedivi::protocol
