/*
 * Holds one deck for the whole session of play: the constructor fills it once, and dealing only
 * moves an index through it, so no card ever leaves the vector. Reset rewinds that index and
 * shuffles in place.
 */
#include "protocol/model/card_collection.h"

#include "engine/core/random.h"

namespace zedivi::protocol {

CardCollection::CardCollection() {
  for (int32_t color = CardColor::MinColor; color <= CardColor::MaxColor; color += CardColor::IncrementColor) {
    for (int32_t rank = CardRank::MinRank; rank <= CardRank::MaxRank; rank += CardRank::IncrementRank) {
      cardList_.push_back({color + rank});
    }
  }
  Reset();
}

Card* CardCollection::PickCard() {
  // The pointer leads into the deck itself, so after a Reset it may show a different card.
  return nextPickedCardIndex_ < cardList_.size() ? &cardList_[nextPickedCardIndex_++] : nullptr;
}

void CardCollection::Reset() {
  nextPickedCardIndex_ = 0;
  const int count = static_cast<int>(cardList_.size());
  // Position i swaps with one drawn from i onward, so places already filled stay settled.
  for (int i = 0; i < count; ++i) std::swap(cardList_[i], cardList_[RandomInt(i, count)]);
}

std::string CardCollection::ToString() const {
  std::string text = "[CardCollection]";
  for (const Card& card : cardList_) text += card.ToString() + ",";
  return text;
}

}  // namespace zedivi::protocol
