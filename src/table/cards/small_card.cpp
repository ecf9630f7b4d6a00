#include "table/cards/small_card.h"

#include "protocol/model/card.h"
#include "table/view_support.h"

namespace zedivi::table {

using protocol::CardColor;

void SmallCardScript::SetCard(int cardId, const ICardColorRepo& symbols) const {
  const protocol::Card card{.id = cardId};
  const CardColor* suit = card.Color();
  symbol->SetSprite(symbols.GetSpriteByColorValue(suit ? suit->Value : 0, false));
  cardRankTxt->SetText(card.Rank() ? Localize(card.Rank()->Token) : "");
  cardRankTxt->SetColor(suit == CardColor::ColorHeart || suit == CardColor::ColorDiamond ? theme::kRuby : theme::kInk);
}

void DrawSmallCard(SmallCardScript& card) {
  Node& node = card.GetNode();
  const float height = node.Size().y;
  card.cardBackground = ui::Decoration(node, "Paper", {6, kWhite});
  card.cardRankTxt = ui::Label(node, "Rank", "", theme::kButtonText.Sized(height * 0.4f), TopBand(height / 2, 2));
  card.symbol = ui::Picture(node, "Suit", "", BottomCenter({0, 5}, Vec2{0.4f, 0.4f} * height));
}

}  // namespace zedivi::table
