/*
 * Declares a decision tree for bidding and the two interfaces that it needs: one answers
 * questions, the other turns the leaf reached into a contract. ContractIAEvaluator joins them:
 * Evaluate starts at node 0, each answer picks a child, and a leaf's filter call gives the result.
 * The tree fixes the order of the questions, while the judgement of a hand is left to the two
 * implementations. Each call sees nothing of the path but the last answer, so a suit needed
 * further down must be carried from result to result.
 */
#pragma once

#include "localserver/ai/decision_tree.h"
#include "localserver/rules/contract.h"

namespace zedivi::localserver {

/// The questions that the bidding tree asks.
class IContractIAPredicate {
 public:
  virtual ~IContractIAPredicate() = default;

  // The argument is the answer of the test just before on the path. An implementation can answer
  // with PredicateResult::GetTrue(lastResult) or GetFalse(lastResult) to keep the suit found
  // earlier; the plain True and False would drop it.
  virtual TestResult Test_IAlreadySupportHim(TestResult lastResult) const = 0;
  // Asked after capot, 130, 120 and 110 have got a no, so a yes bids 100 even when 90 and 80 would
  // fit too.
  virtual TestResult Test_IHave100Game(TestResult lastResult) const = 0;
  virtual TestResult Test_IHave110Game(TestResult lastResult) const = 0;
  virtual TestResult Test_IHave120Game(TestResult lastResult) const = 0;
  virtual TestResult Test_IHave130Game(TestResult lastResult) const = 0;
  // Asked only below a yes for a partner at 90: a yes announces aces, a no passes.
  virtual TestResult Test_IHave2Trumps(TestResult lastResult) const = 0;
  // The last question for a contract of the seat's own.
  virtual TestResult Test_IHave80Game(TestResult lastResult) const = 0;
  virtual TestResult Test_IHave90Game(TestResult lastResult) const = 0;
  // Asked only below a yes for a partner at 100, where one trump is enough to go on to the aces.
  virtual TestResult Test_IHaveAtLeastOneTrump(TestResult lastResult) const = 0;
  // Reached after a no from Test_Support or after a no from Test_SecondTurn. The argument does not
  // tell which of the two it was; it shows only a value and a suit.
  virtual TestResult Test_IHaveCapotGame(TestResult lastResult) const = 0;
  // Asked only below a yes for a partner at 80.
  virtual TestResult Test_IHaveThe20or9(TestResult lastResult) const = 0;
  virtual TestResult Test_MyPartnerAnnounced100(TestResult lastResult) const = 0;
  // The last of the partner's levels: a no here passes, so an opening that fits none of the four
  // gets no raise once Test_Support has said yes.
  virtual TestResult Test_MyPartnerAnnounced110(TestResult lastResult) const = 0;
  virtual TestResult Test_MyPartnerAnnounced80(TestResult lastResult) const = 0;
  virtual TestResult Test_MyPartnerAnnounced90(TestResult lastResult) const = 0;
  // Called first and with a null argument, so it must not read a value or a suit from it;
  // PredicateResult::SuitOf accepts null.
  virtual TestResult Test_MyPartnerMakesOpeningBid(TestResult lastResult) const = 0;
  // Asked only when Test_MyPartnerMakesOpeningBid has said no.
  virtual TestResult Test_SecondTurn(TestResult lastResult) const = 0;
  // A no does not end the bidding: the seat goes on to look for a contract of its own.
  virtual TestResult Test_Support(TestResult lastResult) const = 0;
};

/// The ways in which the bidding tree picks a bid.
class IContractIAFilter {
 public:
  virtual ~IContractIAFilter() = default;

  // Each announcing pick sits on the true branch of a test, so the result it receives is a yes,
  // and its suit is the one that this test put there.
  virtual const Contract* GetAnnounce100(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounce110(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounce120(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounce130(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounce80(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounce90(TestResult predicateResult) const = 0;
  // Called from five leaves: below the three trump tests, Test_MyPartnerAnnounced110 and
  // Test_SecondTurn. The pick is not told which one it was, so it must do with the suit in the
  // result and what the filter itself knows.
  virtual const Contract* GetAnnounceAces(TestResult predicateResult) const = 0;
  virtual const Contract* GetAnnounceCapot(TestResult predicateResult) const = 0;
  // Six leaves end here. The result is a yes at node 2, where the seat has already given support,
  // and a no at the other five. The evaluator hands the returned pointer on unread, so the filter
  // and the caller must agree on what stands for a pass.
  virtual const Contract* GetPass(TestResult predicateResult) const = 0;
};

/// How a computer seat bids: it raises its partner's opening or names a contract of its own, once a round at most.
class ContractIAEvaluator {
 public:
  // Both objects are held by reference and not copied, so they must outlive the evaluator; a
  // temporary passed here would be gone when Evaluate runs in a later statement.
  ContractIAEvaluator(const IContractIAPredicate& predicate, const IContractIAFilter& filter)
      : _predicate(predicate), _filter(filter) {}

  using Operation = const Contract* (*)(const IContractIAPredicate& predicate, const IContractIAFilter& filter,
                                        TestResult predicateResult);

  /// Walks the tree from its root, which receives no answer.
  const Contract* Evaluate() const;

  // The nodes, named after their question or their choice and their number: each takes the answer of the test above.
  static const Contract* evaluate_MyPartnerMakesOpeningBid_n0(const IContractIAPredicate& predicate,
                                                              const IContractIAFilter& filter,
                                                              TestResult predicateResult);
  // The nodes are static because a non-static member function does not convert to Operation. That
  // is also why each one is given the predicate and the filter instead of reading the members.
  static const Contract* evaluate_IAlreadySupportHim_n1(const IContractIAPredicate& predicate,
                                                        const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_Pass_n2(const IContractIAPredicate& predicate, const IContractIAFilter& filter,
                                          TestResult predicateResult);
  static const Contract* evaluate_Support_n5(const IContractIAPredicate& predicate, const IContractIAFilter& filter,
                                             TestResult predicateResult);
  // Nodes 16, 17, 18 and 33 form a chain that finds the partner's level; 19, 20 and 21 hang on the
  // yes of the first three and test the trumps.
  static const Contract* evaluate_MyPartnerAnnounced80_n16(const IContractIAPredicate& predicate,
                                                           const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_IHaveThe20or9_n19(const IContractIAPredicate& predicate,
                                                    const IContractIAFilter& filter, TestResult predicateResult);
  // The numbers are labels and follow neither the walk nor the depth: 32 comes right below 19, and
  // the no of 29 leads to 6.
  static const Contract* evaluate_AnnounceAces_n32(const IContractIAPredicate& predicate,
                                                   const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_Pass_n22(const IContractIAPredicate& predicate, const IContractIAFilter& filter,
                                           TestResult predicateResult);
  static const Contract* evaluate_MyPartnerAnnounced90_n17(const IContractIAPredicate& predicate,
                                                           const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_IHave2Trumps_n20(const IContractIAPredicate& predicate,
                                                   const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_AnnounceAces_n25(const IContractIAPredicate& predicate,
                                                   const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_Pass_n23(const IContractIAPredicate& predicate, const IContractIAFilter& filter,
                                           TestResult predicateResult);
  static const Contract* evaluate_MyPartnerAnnounced100_n18(const IContractIAPredicate& predicate,
                                                            const IContractIAFilter& filter,
                                                            TestResult predicateResult);
  static const Contract* evaluate_IHaveAtLeastOneTrump_n21(const IContractIAPredicate& predicate,
                                                           const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_AnnounceAces_n26(const IContractIAPredicate& predicate,
                                                   const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_Pass_n24(const IContractIAPredicate& predicate, const IContractIAFilter& filter,
                                           TestResult predicateResult);
  static const Contract* evaluate_MyPartnerAnnounced110_n33(const IContractIAPredicate& predicate,
                                                            const IContractIAFilter& filter,
                                                            TestResult predicateResult);
  static const Contract* evaluate_AnnounceAces_n35(const IContractIAPredicate& predicate,
                                                   const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_Pass_n34(const IContractIAPredicate& predicate, const IContractIAFilter& filter,
                                           TestResult predicateResult);
  static const Contract* evaluate_SecondTurn_n3(const IContractIAPredicate& predicate, const IContractIAFilter& filter,
                                                TestResult predicateResult);
  static const Contract* evaluate_AnnounceAces_n4(const IContractIAPredicate& predicate,
                                                  const IContractIAFilter& filter, TestResult predicateResult);
  // The one node with two parents. A change to it or below it affects seats whose partner has
  // opened as well as seats whose partner has not.
  static const Contract* evaluate_IHaveCapotGame_n28(const IContractIAPredicate& predicate,
                                                     const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_AnnounceCapot_n31(const IContractIAPredicate& predicate,
                                                    const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_IHave130Game_n29(const IContractIAPredicate& predicate,
                                                   const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_Announce130_n30(const IContractIAPredicate& predicate,
                                                  const IContractIAFilter& filter, TestResult predicateResult);
  // Nodes 6 to 10 step down from 120 to 80 by ten points each, and their leaves are 11 to 15: the
  // yes of test n leads to n + 5, as 8 does to 13 for a bid of 100.
  static const Contract* evaluate_IHave120Game_n6(const IContractIAPredicate& predicate,
                                                  const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_Announce120_n11(const IContractIAPredicate& predicate,
                                                  const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_IHave110Game_n7(const IContractIAPredicate& predicate,
                                                  const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_Announce110_n12(const IContractIAPredicate& predicate,
                                                  const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_IHave100Game_n8(const IContractIAPredicate& predicate,
                                                  const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_Announce100_n13(const IContractIAPredicate& predicate,
                                                  const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_IHave90Game_n9(const IContractIAPredicate& predicate, const IContractIAFilter& filter,
                                                 TestResult predicateResult);
  static const Contract* evaluate_Announce90_n14(const IContractIAPredicate& predicate, const IContractIAFilter& filter,
                                                 TestResult predicateResult);
  static const Contract* evaluate_IHave80Game_n10(const IContractIAPredicate& predicate,
                                                  const IContractIAFilter& filter, TestResult predicateResult);
  static const Contract* evaluate_Announce80_n15(const IContractIAPredicate& predicate, const IContractIAFilter& filter,
                                                 TestResult predicateResult);
  static const Contract* evaluate_Pass_n27(const IContractIAPredicate& predicate, const IContractIAFilter& filter,
                                           TestResult predicateResult);

 private:
  // As references cannot be reseated, an evaluator cannot be assigned to; a copy of one uses the
  // same two objects.
  const IContractIAPredicate& _predicate;
  const IContractIAFilter& _filter;
};

}  // namespace zedivi::localserver
