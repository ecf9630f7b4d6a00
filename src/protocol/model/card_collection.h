#pragma once

#include <string>
#include <vector>

#include "protocol/model/card.h"

namespace zedivi::protocol {

/// A shuffled deck of 32 cards.
class CardCollection {
 public:
  CardCollection();

  /// The next card, or null once all are dealt.
  Card* PickCard();

  /// Takes the cards back and shuffles them.
  void Reset();

  std::string ToString() const;

 private:
  std::vector<Card> cardList_;
  size_t nextPickedCardIndex_ = 0;
};

}  // namespace zedivi::protocol
