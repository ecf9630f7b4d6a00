/*
 * Shows a card as its rank and one suit sign. DrawSmallCard creates the paper, the rank and a
 * hidden sign for each suit, MyInitialize gives the signs their sprites, and SetCard switches on
 * the one that fits. The signs have to exist before MyInitialize runs, or they get no sprite.
 */
#include "table/cards/small_card.h"

#include "protocol/model/card.h"
#include "table/view_support.h"

namespace zedivi::table {

using protocol::CardColor;

void SmallCardScript::MyInitialize() {
  for (size_t k = 0; k < symbols.size(); ++k)
    symbols[k]->SetSprite(cardColorRepo->GetSpriteByColorValue(CardColor::ColorsArray.at(k)->Value, false));
}

void SmallCardScript::SetCard(int cardId, const ICardColorRepo& repo) const {
  const protocol::Card card{.id = cardId};
  const CardColor* suit = card.Color();
  // A suit of no known place shows no sign.
  const int shown = suit ? repo.GetIndexByColorValue(suit->Value) : -1;
  // The sprites were set in the order of ColorsArray, so the repository's index must count the
  // suits in that order. With -1 no sign matches, and all go off.
  for (int k = 0; k < std::ssize(symbols); ++k) symbols[k]->GetNode().SetActive(k == shown);
  cardRankTxt->SetText(card.Rank() ? Localize(card.Rank()->Token) : "");
  cardRankTxt->SetColor(suit == CardColor::ColorHeart || suit == CardColor::ColorDiamond ? theme::kRuby : theme::kInk);
}

void DrawSmallCard(SmallCardScript& card) {
  Node& node = card.GetNode();
  const float height = node.Size().y;
  card.cardBackground = ui::Decoration(node, "Paper", {6, kWhite});
  card.cardRankTxt = ui::Label(node, "Rank", "", theme::kButtonText.Sized(height * 0.4f), TopBand(height / 2, 2));
  for (size_t k = 0; k < CardColor::ColorsArray.size(); ++k) {
    Image& sign = ui::Picture(node, fmt::format("Suit{}", k), "", BottomCenter({0, 5}, Vec2{0.4f, 0.4f} * height));
    sign.GetNode().SetActive(false);
    card.symbols.push_back(sign);
  }
}

}  // namespace zedivi::table
