/*
 * Holds a shuffled deck and draws from its end. Each draw goes through GetLastCard, whose check
 * throws before pop_back could run on an empty vector.
 */
#include "localserver/cards/card_deque.h"

#include <algorithm>
#include <stdexcept>

#include "localserver/cards/collection_extension.h"

namespace zedivi::localserver {

CardDeque::CardDeque(IRandomSource& random) : random_(random), _cards(Cards::NewDeck()) {
  CollectionExtension::Shuffle(_cards, random);
}

const Card* CardDeque::GetLastCard() const {
  if (_cards.empty()) throw std::out_of_range("The deck is empty.");
  return _cards.back();
}

const Card* CardDeque::RemoveLastCard() {
  const Card* card = GetLastCard();
  _cards.pop_back();
  return card;
}

void CardDeque::Cut(int minCards) {
  // With 32 cards and minCards 3, choices is 26 and 3 to 28 cards move. At zero choices exactly
  // minCards move, and Next is skipped because its range would be empty.
  const int choices = Count() - 2 * minCards;
  if (choices < 0) return;
  const int moved = minCards + (choices > 0 ? random_.Next(choices) : 0);
  std::rotate(_cards.begin(), _cards.begin() + moved, _cards.end());
}

CardList CardDeque::RemoveLastCards(int numberOfCards) {
  CardList drawn(numberOfCards);
  for (const Card*& card : drawn) card = RemoveLastCard();
  return drawn;
}

}  // namespace zedivi::localserver
