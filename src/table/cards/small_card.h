#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "table/repositories.h"

namespace zedivi::table {

/// A card as no more than its rank over its suit.
class SmallCardScript : public Component {
 public:
  void SetCard(int cardId) const { SetCard(cardId, *symbolRepo_); }
  /// With the signs of that repository.
  void SetCard(int cardId, const ICardColorRepo& symbols) const;
  void SetTrump(bool trump) const { cardBackground->SetColor(trump ? backs_->TrumpColor() : backs_->NormalColor()); }

  Ref<Text> cardRankTxt;
  Ref<Shape> cardBackground;
  Ref<Image> symbol;

 private:
  Inject<ICardColorRepo> symbolRepo_;
  Inject<ICardBackRepo> backs_;
};

/// Gives the card its paper, rank and suit, in proportion to its node.
void DrawSmallCard(SmallCardScript& card);

}  // namespace zedivi::table
