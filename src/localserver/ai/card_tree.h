#pragma once

#include "localserver/ai/decision_tree.h"

namespace zedivi::localserver {

/// The questions that the card-play tree asks.
class ICardIAPredicate {
 public:
  virtual ~ICardIAPredicate() = default;

  virtual TestResult Test_hasBetterTrickSuitCard(TestResult lastResult) const = 0;
  virtual TestResult Test_hasBetterTrumpCard(TestResult lastResult) const = 0;
  virtual TestResult Test_hasFutureMasterTrumpCard(TestResult lastResult) const = 0;
  virtual TestResult Test_hasMasterSuitCard(TestResult lastResult) const = 0;
  virtual TestResult Test_hasMasterSuitColorThreshold3(TestResult lastResult) const = 0;
  virtual TestResult Test_hasMasterTrickSuitCard(TestResult lastResult) const = 0;
  virtual TestResult Test_hasMasterTrickSuitThreshold3(TestResult lastResult) const = 0;
  virtual TestResult Test_hasMasterTrumpCard(TestResult lastResult) const = 0;
  virtual TestResult Test_hasNonTrumpNonMasterTen(TestResult lastResult) const = 0;
  virtual TestResult Test_hasTrickSuitCard(TestResult lastResult) const = 0;
  virtual TestResult Test_hasTrumpCard(TestResult lastResult) const = 0;
  virtual TestResult Test_haveLastTrumpCards(TestResult lastResult) const = 0;
  virtual TestResult Test_haveNonTrumpCards(TestResult lastResult) const = 0;
  virtual TestResult Test_haveTakenBid(TestResult lastResult) const = 0;
  virtual TestResult Test_isTeamMaster(TestResult lastResult) const = 0;
  virtual TestResult Test_isTeamWillStayMaster(TestResult lastResult) const = 0;
  virtual TestResult Test_isTrickColorOpponentThreshold1(TestResult lastResult) const = 0;
  virtual TestResult Test_isTrickCut(TestResult lastResult) const = 0;
  virtual TestResult Test_isTrickFirstPlayer(TestResult lastResult) const = 0;
  virtual TestResult Test_isTrickLastPlayer(TestResult lastResult) const = 0;
  virtual TestResult Test_isTrumpTrick(TestResult lastResult) const = 0;
};

/// The ways in which the card-play tree picks a card.
class ICardIAFilter {
 public:
  virtual ~ICardIAFilter() = default;

  virtual const Card* GetHighest(TestResult predicateResult) const = 0;
  virtual const Card* GetNonTrumpHighest(TestResult predicateResult) const = 0;
  virtual const Card* GetNonTrumpHighestNonMaster(TestResult predicateResult) const = 0;
  virtual const Card* GetNonTrumpLowest(TestResult predicateResult) const = 0;
  virtual const Card* GetTen(TestResult predicateResult) const = 0;
  virtual const Card* GetTrickSuitHighest(TestResult predicateResult) const = 0;
  virtual const Card* GetTrickSuitLowest(TestResult predicateResult) const = 0;
  virtual const Card* GetTrickSuitLowestAbove(TestResult predicateResult) const = 0;
  virtual const Card* GetTrickSuiteHighestNonMaster(TestResult predicateResult) const = 0;
  virtual const Card* GetTrumpHighest(TestResult predicateResult) const = 0;
  virtual const Card* GetTrumpHighestNonMaster(TestResult predicateResult) const = 0;
  virtual const Card* GetTrumpLowest(TestResult predicateResult) const = 0;
  virtual const Card* GetTrumpLowestAbove(TestResult predicateResult) const = 0;
};

/// The computer players' whole playing strategy. Every path ends on a card that the seat holds and may play.
class CardIAEvaluator {
 public:
  CardIAEvaluator(const ICardIAPredicate& predicate, const ICardIAFilter& filter)
      : _predicate(predicate), _filter(filter) {}

  const Card* Evaluate() const;

 private:
  const ICardIAPredicate& _predicate;
  const ICardIAFilter& _filter;
};

}  // namespace zedivi::localserver
