#pragma once

#include "localserver/cards/card.h"
#include "localserver/cards/random.h"

namespace zedivi::localserver {

/// The deck, whose top is its last card. Once dealt out, it collects the finished tricks of the round.
/// Reading or drawing from an empty deck throws `std::out_of_range`.
class ICardDeque {
 public:
  virtual ~ICardDeque() = default;

  virtual int Count() const = 0;
  virtual const Card* GetLastCard() const = 0;
  virtual const Card* RemoveLastCard() = 0;
  virtual void AddCard(const Card* newCard) = 0;
  virtual void AddCards(const CardList& cards) = 0;
  /// Moves at least `minCards` from the bottom to the top and leaves at least as many; does nothing if it cannot.
  virtual void Cut(int minCards) = 0;
  /// In the order drawn.
  virtual CardList RemoveLastCards(int numberOfCards) = 0;
  virtual CardList AllCards() const = 0;
  virtual void Clear() = 0;
};

class CardDeque final : public ICardDeque {
 public:
  /// The 32 cards, shuffled.
  explicit CardDeque(IRandomSource& random);

  int Count() const override { return static_cast<int>(_cards.size()); }
  const Card* GetLastCard() const override;
  const Card* RemoveLastCard() override;
  void AddCard(const Card* newCard) override { _cards.push_back(newCard); }
  void AddCards(const CardList& cards) override { _cards.insert(_cards.end(), cards.begin(), cards.end()); }
  void Cut(int minCards) override;
  CardList RemoveLastCards(int numberOfCards) override;
  CardList AllCards() const override { return _cards; }
  void Clear() override { _cards.clear(); }

 private:
  IRandomSource& random_;
  CardList _cards;
};

}  // namespace zedivi::localserver
