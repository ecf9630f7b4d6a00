#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "table/repositories.h"

namespace zedivi::table {

/// A card as no more than its rank over its suit.
class SmallCardScript : public Component {
 public:
  void SetCard(int cardId) const { SetCard(cardId, *cardColorRepo); }
  /// Finds the suit's sign by that repository.
  void SetCard(int cardId, const ICardColorRepo& repo) const;

  Ref<Text> cardRankTxt;
  Ref<Shape> cardBackground;
  /// One sign for each suit's picture index, from spades to no trump; only the card's suit is on.
  std::vector<Ref<Image>> symbols;
  Inject<ICardColorRepo> cardColorRepo;

 protected:
  void MyInitialize() override;
};

/// Gives the card its paper, rank and suit, in proportion to its node.
void DrawSmallCard(SmallCardScript& card);

}  // namespace zedivi::table
