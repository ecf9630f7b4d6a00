/*
 * Holds the facts that a card pick rests on and answers the tree's requests for a card from them.
 * One object serves a whole walk: the picks are const and need no order among themselves, and what
 * varies between them is the answer passed in.
 */
#pragma once

#include "localserver/ai/card_tree.h"
#include "localserver/cards/random.h"

namespace zedivi::localserver {

/// Picks a card of the hand for each leaf of the card-play tree. Made for one decision, it borrows its lists.
class CardIAFilter final : public ICardIAFilter {
 public:
  // The lists are kept as references, so they must be named objects that outlive the filter; a
  // temporary passed here would leave a dangling reference. The unplayed list is meant to hold the
  // cards not yet gathered, the hand and the table among them, as SelectCard builds it.
  CardIAFilter(const CardList& playerCards, const CardList& playMate, const CardList& unPlayedCards,
               const CardSuit* trumpSuit, const CardSuit* trickSuit, IRandomSource& random)
      : _playerCards(playerCards),
        _playMate(playMate),
        _unPlayedCards(unPlayedCards),
        _trumpSuit(trumpSuit),
        _trickSuit(trickSuit),
        random_(random) {}

  const Card* GetHighest(TestResult predicateResult) const override;
  const Card* GetNonTrumpHighest(TestResult predicateResult) const override;
  const Card* GetNonTrumpHighestNonMaster(TestResult predicateResult) const override;
  const Card* GetNonTrumpLowest(TestResult predicateResult) const override;
  const Card* GetTen(TestResult predicateResult) const override;
  const Card* GetTrickSuitHighest(TestResult predicateResult) const override;
  const Card* GetTrickSuitLowest(TestResult predicateResult) const override;
  const Card* GetTrickSuitLowestAbove(TestResult predicateResult) const override;
  const Card* GetTrickSuiteHighestNonMaster(TestResult predicateResult) const override;
  const Card* GetTrumpHighest(TestResult predicateResult) const override;
  const Card* GetTrumpHighestNonMaster(TestResult predicateResult) const override;
  const Card* GetTrumpLowest(TestResult predicateResult) const override;
  const Card* GetTrumpLowestAbove(TestResult predicateResult) const override;

 private:
  const CardList& _playerCards;
  const CardList& _playMate;
  const CardList& _unPlayedCards;
  const CardSuit* _trumpSuit;
  const CardSuit* _trickSuit;
  // Can be drawn from even inside a const method, since constness does not reach through a
  // reference.
  IRandomSource& random_;
};

}  // namespace zedivi::localserver
