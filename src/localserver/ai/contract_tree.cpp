/*
 * Walks a fixed tree of yes/no tests down to one leaf, which returns the bid. Evaluate enters at
 * the root; each test node gets an answer from the predicate object and gives it to Branch, which
 * calls one of two next nodes. The predicate and the filter pass unchanged through the calls, so
 * the nodes hold no state, and the leaf's contract comes straight back up the chain of returns.
 * The first part of the tree replies to the partner; the part from node 28 searches from the
 * highest bid down to 80.
 */
#include "localserver/ai/contract_tree.h"

namespace zedivi::localserver {
namespace {

/// A test node: the answer chooses the next node, which receives it.
const Contract* Branch(const IContractIAPredicate& predicate, const IContractIAFilter& filter, TestResult answer,
                       ContractIAEvaluator::Operation ifTrue, ContractIAEvaluator::Operation ifFalse) {
  // The answer is read without a null check, so each test must return a result, even for a no. One
  // of the two nodes is called and the other never runs, so the questions below it are not asked.
  // The same pointer goes on, which lets a suit found by this test reach the next node.
  return (answer->Value ? ifTrue : ifFalse)(predicate, filter, answer);
}

}  // namespace

using Ask = IContractIAPredicate;
using Pick = IContractIAFilter;
using Node = ContractIAEvaluator;

const Contract* ContractIAEvaluator::Evaluate() const {
  // On this walk the root's test is the one question that gets a null result; the later nodes get
  // an answer that Branch has already read.
  return evaluate_MyPartnerMakesOpeningBid_n0(_predicate, _filter, nullptr);
}

// One row for each node, in the order of the tree: each test is followed by its true branch, then its false branch,
// one step further in. A test asks its question and hands the answer to the node that the answer names; a leaf picks
// the bid.
// clang-format off
const Contract* Node::evaluate_MyPartnerMakesOpeningBid_n0(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_MyPartnerMakesOpeningBid(predicateResult), evaluate_IAlreadySupportHim_n1, evaluate_SecondTurn_n3); }
  // A yes ends the walk after two tests with a pass, so the hand is weighed neither for another
  // raise nor for a contract of its own.
  const Contract* Node::evaluate_IAlreadySupportHim_n1(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_IAlreadySupportHim(predicateResult), evaluate_Pass_n2, evaluate_Support_n5); }
    // A leaf asks nothing, but keeps the predicate parameter because Branch calls tests and leaves
    // through the same function type.
    const Contract* Node::evaluate_Pass_n2(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetPass(predicateResult); }
    // A no does not pass: it leaves the partner's bid aside and goes on to node 28. The longest
    // walk runs through here, with ten tests: 0, 1, 5, 28, 29, 6, 7, 8, 9 and 10.
    const Contract* Node::evaluate_Support_n5(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_Support(predicateResult), evaluate_MyPartnerAnnounced80_n16, evaluate_IHaveCapotGame_n28); }
      // From here the partner's bid is matched against 80, 90, 100 and 110 in turn. A partner at
      // 100, for example, gets a no at 16 and 17 and a yes at 18, and then 21 decides between the
      // aces and a pass.
      const Contract* Node::evaluate_MyPartnerAnnounced80_n16(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_MyPartnerAnnounced80(predicateResult), evaluate_IHaveThe20or9_n19, evaluate_MyPartnerAnnounced90_n17); }
        const Contract* Node::evaluate_IHaveThe20or9_n19(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_IHaveThe20or9(predicateResult), evaluate_AnnounceAces_n32, evaluate_Pass_n22); }
          // The four ace leaves under the partner's levels make the same call; what differs is the
          // answer they receive, here that of Test_IHaveThe20or9.
          const Contract* Node::evaluate_AnnounceAces_n32(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetAnnounceAces(predicateResult); }
          const Contract* Node::evaluate_Pass_n22(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetPass(predicateResult); }
        const Contract* Node::evaluate_MyPartnerAnnounced90_n17(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_MyPartnerAnnounced90(predicateResult), evaluate_IHave2Trumps_n20, evaluate_MyPartnerAnnounced100_n18); }
          const Contract* Node::evaluate_IHave2Trumps_n20(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_IHave2Trumps(predicateResult), evaluate_AnnounceAces_n25, evaluate_Pass_n23); }
            const Contract* Node::evaluate_AnnounceAces_n25(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetAnnounceAces(predicateResult); }
            const Contract* Node::evaluate_Pass_n23(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetPass(predicateResult); }
          const Contract* Node::evaluate_MyPartnerAnnounced100_n18(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_MyPartnerAnnounced100(predicateResult), evaluate_IHaveAtLeastOneTrump_n21, evaluate_MyPartnerAnnounced110_n33); }
            const Contract* Node::evaluate_IHaveAtLeastOneTrump_n21(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_IHaveAtLeastOneTrump(predicateResult), evaluate_AnnounceAces_n26, evaluate_Pass_n24); }
              const Contract* Node::evaluate_AnnounceAces_n26(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetAnnounceAces(predicateResult); }
              const Contract* Node::evaluate_Pass_n24(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetPass(predicateResult); }
            // Unlike the three lower levels, this one has no question on trumps behind its yes.
            const Contract* Node::evaluate_MyPartnerAnnounced110_n33(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_MyPartnerAnnounced110(predicateResult), evaluate_AnnounceAces_n35, evaluate_Pass_n34); }
              const Contract* Node::evaluate_AnnounceAces_n35(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetAnnounceAces(predicateResult); }
              const Contract* Node::evaluate_Pass_n34(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetPass(predicateResult); }
  // A yes here announces aces without a test of the hand in between; a no joins the same search
  // that follows a refused support.
  const Contract* Node::evaluate_SecondTurn_n3(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_SecondTurn(predicateResult), evaluate_AnnounceAces_n4, evaluate_IHaveCapotGame_n28); }
    const Contract* Node::evaluate_AnnounceAces_n4(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetAnnounceAces(predicateResult); }

  // The seat looks for a contract of its own; both 5 and 3 lead here.
const Contract* Node::evaluate_IHaveCapotGame_n28(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_IHaveCapotGame(predicateResult), evaluate_AnnounceCapot_n31, evaluate_IHave130Game_n29); }
  // The capot is asked first because the first yes ends the search: a lower test put before a
  // higher one would hide the better bid from a hand that meets both.
  const Contract* Node::evaluate_AnnounceCapot_n31(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetAnnounceCapot(predicateResult); }
  // A hand that would get a yes for both 110 and 90 stops at 110: it gets a no at 28, 29 and 6 and
  // a yes at 7, and never reaches 9.
  const Contract* Node::evaluate_IHave130Game_n29(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_IHave130Game(predicateResult), evaluate_Announce130_n30, evaluate_IHave120Game_n6); }
    const Contract* Node::evaluate_Announce130_n30(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetAnnounce130(predicateResult); }
    const Contract* Node::evaluate_IHave120Game_n6(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_IHave120Game(predicateResult), evaluate_Announce120_n11, evaluate_IHave110Game_n7); }
      const Contract* Node::evaluate_Announce120_n11(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetAnnounce120(predicateResult); }
      const Contract* Node::evaluate_IHave110Game_n7(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_IHave110Game(predicateResult), evaluate_Announce110_n12, evaluate_IHave100Game_n8); }
        const Contract* Node::evaluate_Announce110_n12(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetAnnounce110(predicateResult); }
        const Contract* Node::evaluate_IHave100Game_n8(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_IHave100Game(predicateResult), evaluate_Announce100_n13, evaluate_IHave90Game_n9); }
          const Contract* Node::evaluate_Announce100_n13(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetAnnounce100(predicateResult); }
          const Contract* Node::evaluate_IHave90Game_n9(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_IHave90Game(predicateResult), evaluate_Announce90_n14, evaluate_IHave80Game_n10); }
            const Contract* Node::evaluate_Announce90_n14(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetAnnounce90(predicateResult); }
            // This is the last try, so its no means a pass and not a lower level.
            const Contract* Node::evaluate_IHave80Game_n10(const Ask& predicate, const Pick& filter, TestResult predicateResult) { return Branch(predicate, filter, predicate.Test_IHave80Game(predicateResult), evaluate_Announce80_n15, evaluate_Pass_n27); }
              const Contract* Node::evaluate_Announce80_n15(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetAnnounce80(predicateResult); }
              // Reached after seven noes in this chain, from the capot down to 80.
              const Contract* Node::evaluate_Pass_n27(const Ask& /*predicate*/, const Pick& filter, TestResult predicateResult) { return filter.GetPass(predicateResult); }
// clang-format on

}  // namespace zedivi::localserver
