#pragma once

#include "localserver/ai/decision_tree.h"
#include "localserver/rules/contract.h"

namespace zedivi::localserver {

/// The questions that the bidding tree asks.
class IContractIAPredicate {
 public:
  virtual ~IContractIAPredicate() = default;

  virtual TestResult Test_IAlreadySupportHim(TestResult lastResult) const = 0;
  virtual TestResult Test_IHave100Game(TestResult lastResult) const = 0;
  virtual TestResult Test_IHave110Game(TestResult lastResult) const = 0;
  virtual TestResult Test_IHave120Game(TestResult lastResult) const = 0;
  virtual TestResult Test_IHave130Game(TestResult lastResult) const = 0;
  virtual TestResult Test_IHave2Trumps(TestResult lastResult) const = 0;
  virtual TestResult Test_IHave80Game(TestResult lastResult) const = 0;
  virtual TestResult Test_IHave90Game(TestResult lastResult) const = 0;
  virtual TestResult Test_IHaveAtLeastOneTrump(TestResult lastResult) const = 0;
  virtual TestResult Test_IHaveCapotGame(TestResult lastResult) const = 0;
  virtual TestResult Test_IHaveThe20or9(TestResult lastResult) const = 0;
  virtual TestResult Test_MyPartnerAnnounced100(TestResult lastResult) const = 0;
  virtual TestResult Test_MyPartnerAnnounced110(TestResult lastResult) const = 0;
  virtual TestResult Test_MyPartnerAnnounced80(TestResult lastResult) const = 0;
  virtual TestResult Test_MyPartnerAnnounced90(TestResult lastResult) const = 0;
  virtual TestResult Test_MyPartnerMakesOpeningBid(TestResult lastResult) const = 0;
  virtual TestResult Test_SecondTurn(TestResult lastResult) const = 0;
  virtual TestResult Test_Support(TestResult lastResult) const = 0;
};

/// The ways in which the bidding tree picks a bid.
class IContractIAFilter {
 public:
  virtual ~IContractIAFilter() = default;

  virtual const Contract* GetAnnounce100(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounce110(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounce120(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounce130(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounce80(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounce90(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounceAces(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounceCapot(TestResult predicateResult) const = 0;
  virtual const Contract* GetPass(TestResult predicateResult) const = 0;
};

/// How a computer seat bids: it raises its partner's opening or names a contract of its own, once a round at most.
class ContractIAEvaluator {
 public:
  ContractIAEvaluator(const IContractIAPredicate& predicate, const IContractIAFilter& filter)
      : _predicate(predicate), _filter(filter) {}

  const Contract* Evaluate() const;

 private:
  const IContractIAPredicate& _predicate;
  const IContractIAFilter& _filter;
};

}  // namespace zedivi::localserver
