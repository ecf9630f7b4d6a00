/*
 * Declares the strategy of a computer seat as a tree of questions and picks, kept apart from the
 * code that answers them. Evaluate enters at the root with no answer. A question node asks the
 * predicate and passes the TestResult on to the node below; a leaf passes the answer it received
 * to the filter, whose card is the result of the walk. The nodes keep no state, so that answer,
 * which may carry a suit, is all that travels between them. Their order matters: a pick relies on
 * what the tests above it have proved about the hand and the trick.
 */
#pragma once

#include "localserver/ai/decision_tree.h"

namespace zedivi::localserver {

/// The questions that the card-play tree asks.
class ICardIAPredicate {
 public:
  // Virtual so that an implementation can be destroyed correctly through the interface.
  virtual ~ICardIAPredicate() = default;

  // Yes when the hand's best card of the led suit outranks the best one of that suit on the table;
  // no when the hand has none. A trump on the table is not weighed, so a yes does not promise that
  // the card takes the trick.
  virtual TestResult Test_hasBetterTrickSuitCard(TestResult lastResult) const = 0;
  // Sets the trumps in the hand against those on the table alone. With no trump on the table, one
  // held trump is enough for a yes; a hand without trumps gets a no.
  virtual TestResult Test_hasBetterTrumpCard(TestResult lastResult) const = 0;
  // Looks past the present trick: the best trump held must be no weaker than the best one in the
  // other three hands. If the strongest trump lies on the table and the seat holds the second,
  // this says yes while hasMasterTrumpCard says no.
  virtual TestResult Test_hasFutureMasterTrumpCard(TestResult lastResult) const = 0;
  // Searches the suits other than trumps for one whose strongest card still out is in the hand,
  // and returns that suit inside the answer. An ace passes, and so does a ten once its ace is
  // gathered.
  virtual TestResult Test_hasMasterSuitCard(TestResult lastResult) const = 0;
  // Adds a condition to hasMasterSuitCard: the hand and the gathered tricks together must account
  // for at least four cards of the suit. An ace held with two small cards, and none gathered,
  // makes three and does not pass.
  virtual TestResult Test_hasMasterSuitColorThreshold3(TestResult lastResult) const = 0;
  // Cards of the led suit on the table count as rivals here, so a held ten is not master while the
  // ace lies there. With no suit led the answer is no.
  virtual TestResult Test_hasMasterTrickSuitCard(TestResult lastResult) const = 0;
  // Puts the same count of four to the led suit alone. A yes carries that suit, a no carries none.
  virtual TestResult Test_hasMasterTrickSuitThreshold3(TestResult lastResult) const = 0;
  // The strongest trump not yet gathered must be in this hand, and one on the table counts against
  // it. A hand without trumps gets a no, even when no trump is left anywhere.
  virtual TestResult Test_hasMasterTrumpCard(TestResult lastResult) const = 0;
  // A yes names a suit whose ten is held while its ace is neither held nor gathered, so the ten
  // can still fall to the ace. GetTen can be served from this answer.
  virtual TestResult Test_hasNonTrumpNonMasterTen(TestResult lastResult) const = 0;
  // Whoever holds the led suit has to follow it, so picks that may come from another suit belong
  // below a no.
  virtual TestResult Test_hasTrickSuitCard(TestResult lastResult) const = 0;
  // Looks at the hand alone. A yes makes a trump pick possible, not due: that also hangs on the
  // led suit and on who is winning.
  virtual TestResult Test_hasTrumpCard(TestResult lastResult) const = 0;
  // Yes by either of two roads: the gathered tricks, the hand and a partner known to hold the king
  // or queen account for the whole trump suit, or both opponents have shown that they have no
  // trump. Neither road needs a trump in this hand.
  virtual TestResult Test_haveLastTrumpCards(TestResult lastResult) const = 0;
  // No for a hand made up of trumps, where a pick that leaves trumps out would have no card to
  // choose from.
  virtual TestResult Test_haveNonTrumpCards(TestResult lastResult) const = 0;
  // Answers for the side and not for the seat, so it is also yes when the partner's bid made the
  // contract.
  virtual TestResult Test_haveTakenBid(TestResult lastResult) const = 0;
  // Speaks of the table as it is now and says nothing of the seats still to play. It is no for as
  // long as the partner has not played.
  virtual TestResult Test_isTeamMaster(TestResult lastResult) const = 0;
  // Stricter than isTeamMaster: unless this seat plays last, the partner's card must also hold
  // against each unknown card. A no can therefore be overcautious, as the stronger card may sit in
  // a hand that has already played.
  virtual TestResult Test_isTeamWillStayMaster(TestResult lastResult) const = 0;
  // Counts the led suit's cards that the opponents have put into finished tricks, whether they
  // were following or discarding. Two in all give a yes, for instance from one earlier trick that
  // both followed.
  virtual TestResult Test_isTrickColorOpponentThreshold1(TestResult lastResult) const = 0;
  // Yes when a trump lies on a trick led in another suit, played by the partner as much as by an
  // opponent. A trick led in trumps is not cut, whatever is on it.
  virtual TestResult Test_isTrickCut(TestResult lastResult) const = 0;
  // A yes means an empty table and so no led suit; questions and picks about the led suit make
  // sense only below a no.
  virtual TestResult Test_isTrickFirstPlayer(TestResult lastResult) const = 0;
  // Three cards on the table mean that nobody plays after this seat, so the trick is settled by
  // the card chosen now.
  virtual TestResult Test_isTrickLastPlayer(TestResult lastResult) const = 0;
  // Compares the led suit with the trump suit by address, so both must point to the one shared
  // object for that suit.
  virtual TestResult Test_isTrumpTrick(TestResult lastResult) const = 0;
};

/// The ways in which the card-play tree picks a card.
class ICardIAFilter {
 public:
  virtual ~ICardIAFilter() = default;

  // Takes its suit from the answer, so the test just above must be one that hands over a suit,
  // such as hasMasterSuitCard. A plain yes or no gives it nothing to go by.
  virtual const Card* GetHighest(TestResult predicateResult) const = 0;
  // Weighs the suits other than trumps together and pays no heed to a suit in the answer. The hand
  // must hold a card outside trumps.
  virtual const Card* GetNonTrumpHighest(TestResult predicateResult) const = 0;
  // The one pick that is handed the random source, so the same hand may give different cards. It
  // gets no separate list of the table, whose cards are among those still out.
  virtual const Card* GetNonTrumpHighestNonMaster(TestResult predicateResult) const = 0;
  // Not tied to the led suit, so it fits a lead or a free discard and not a seat that has to
  // follow.
  virtual const Card* GetNonTrumpLowest(TestResult predicateResult) const = 0;
  // Gives null, and not some other card, when the answer has no suit or the ten of that suit is
  // not held. Below a yes of hasNonTrumpNonMasterTen the ten is there.
  virtual const Card* GetTen(TestResult predicateResult) const = 0;
  // Needs a led suit and a card of it in the hand, so it belongs below a yes of hasTrickSuitCard.
  // It ignores the table: the card may still lose.
  virtual const Card* GetTrickSuitHighest(TestResult predicateResult) const = 0;
  // The pick for a seat that has to follow and has nothing to gain by a stronger card. It needs a
  // card of the led suit.
  virtual const Card* GetTrickSuitLowest(TestResult predicateResult) const = 0;
  // Gets the hand, the table and the two suits, so the mark to beat can come only from cards
  // already played; what the others may still hold is not weighed.
  virtual const Card* GetTrickSuitLowestAbove(TestResult predicateResult) const = 0;
  // Receives the table and the cards still out besides the hand, because whether a card is master
  // depends on more than the hand. The node names share the spelling with Suite, so a rename has
  // to cover both.
  virtual const Card* GetTrickSuiteHighestNonMaster(TestResult predicateResult) const = 0;
  // Takes the trump suit from the filter and not from the answer, so it may stand below a test of
  // another kind once the hand is known to hold a trump.
  virtual const Card* GetTrumpHighest(TestResult predicateResult) const = 0;
  // The trump twin of GetTrickSuiteHighestNonMaster, fed with the same lists and suits.
  virtual const Card* GetTrumpHighestNonMaster(TestResult predicateResult) const = 0;
  // Does not look at the table. Where the rules ask for a higher trump, it is up to the tree to
  // choose GetTrumpLowestAbove instead.
  virtual const Card* GetTrumpLowest(TestResult predicateResult) const = 0;
  // Measures against the table, so it fits best below a yes of hasBetterTrumpCard, which proves
  // that the hand has a trump above those played.
  virtual const Card* GetTrumpLowestAbove(TestResult predicateResult) const = 0;
};

/// The computer players' whole playing strategy. Every path ends on a card that the seat holds and may play.
class CardIAEvaluator {
 public:
  // Keeps references only, so the predicate and the filter must both live until the walk is done.
  // SelectCard holds them as locals and evaluates in the same statement that makes the evaluator.
  CardIAEvaluator(const ICardIAPredicate& predicate, const ICardIAFilter& filter)
      : _predicate(predicate), _filter(filter) {}

  using Operation = const Card* (*)(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                    TestResult predicateResult);

  /// Walks the tree from its root, which receives no answer.
  const Card* Evaluate() const;

  // The nodes, named after their question or their choice and their number: each takes the answer of the test above.
  static const Card* evaluate_isTrickFirstPlayer_n0(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  // The nodes are static and get both objects as arguments, which gives each the shape of
  // Operation, so it can be handed on as a plain function pointer. One question may stand at
  // several places: only the number tells this node from haveTakenBid n28 or n90, and the numbers
  // do not follow the order of declaration.
  static const Card* evaluate_haveTakenBid_n14(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  // A yes can rest on the opponents' discards alone and proves nothing about this hand, so a trump
  // must still be shown to be held before a trump is picked below it.
  static const Card* evaluate_haveLastTrumpCards_n16(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_haveNonTrumpCards_n53(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_hasMasterSuitCard_n22(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  // Reads the suit out of the answer it is given. Another test put between the search for a suit
  // and this leaf would replace that answer and lose the suit.
  static const Card* evaluate_Highest_n126(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                           TestResult predicateResult);
  // Needs proof higher on its path that the hand has a card outside trumps: a yes of
  // haveNonTrumpCards, or a no of hasTrumpCard for a hand that is not empty.
  static const Card* evaluate_NonTrumpLowest_n21(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                 TestResult predicateResult);
  static const Card* evaluate_TrumpHighest_n54(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_hasMasterTrumpCard_n17(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_TrumpHighest_n18(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_hasTrumpCard_n19(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_TrumpLowest_n20(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                              TestResult predicateResult);
  // Each hasMasterSuitCard node searches afresh and may come upon another suit than an earlier one
  // did, so the leaf below must use this node's answer.
  static const Card* evaluate_hasMasterSuitCard_n23(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_Highest_n127(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                           TestResult predicateResult);
  static const Card* evaluate_NonTrumpLowest_n44(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                 TestResult predicateResult);
  static const Card* evaluate_haveNonTrumpCards_n61(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_hasMasterSuitCard_n15(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_Highest_n128(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                           TestResult predicateResult);
  static const Card* evaluate_NonTrumpLowest_n40(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                 TestResult predicateResult);
  static const Card* evaluate_hasMasterTrumpCard_n62(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_TrumpHighest_n63(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_TrumpLowest_n64(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                              TestResult predicateResult);
  // When trumps are led, the led suit and the trump suit are one. From there on hasTrumpCard asks
  // the same as hasTrickSuitCard, and the plain trump picks also follow suit.
  static const Card* evaluate_isTrumpTrick_n1(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                              TestResult predicateResult);
  static const Card* evaluate_hasTrumpCard_n3(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                              TestResult predicateResult);
  static const Card* evaluate_hasBetterTrumpCard_n4(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_hasMasterTrumpCard_n8(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_isTrickLastPlayer_n24(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  // Shares its pick with other leaves, such as n25; a change to GetTrumpLowestAbove reaches them
  // all, while a change to this node touches one path.
  static const Card* evaluate_TrumpLowestAbove_n47(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                   TestResult predicateResult);
  static const Card* evaluate_TrumpHighest_n39(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_TrumpLowestAbove_n25(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                   TestResult predicateResult);
  static const Card* evaluate_isTeamWillStayMaster_n10(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                       TestResult predicateResult);
  // A yes leaves the present trick open, as a stronger trump may lie on the table. It tells that
  // the held trump will be the strongest once that one is gathered.
  static const Card* evaluate_hasFutureMasterTrumpCard_n26(const ICardIAPredicate& predicate,
                                                           const ICardIAFilter& filter, TestResult predicateResult);
  // Differs from TrumpHighest in holding the master back, so swapping the two changes which trump
  // is left for later tricks.
  static const Card* evaluate_TrumpHighestNonMaster_n9(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                       TestResult predicateResult);
  static const Card* evaluate_TrumpHighest_n48(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_TrumpLowest_n45(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                              TestResult predicateResult);
  static const Card* evaluate_isTeamWillStayMaster_n27(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                       TestResult predicateResult);
  static const Card* evaluate_haveTakenBid_n28(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_NonTrumpHighestNonMaster_n29(const ICardIAPredicate& predicate,
                                                           const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_hasNonTrumpNonMasterTen_n116(const ICardIAPredicate& predicate,
                                                           const ICardIAFilter& filter, TestResult predicateResult);
  // Comes out null if the answer names no suit or a suit whose ten is not held, so
  // hasNonTrumpNonMasterTen has to be the test directly above it.
  static const Card* evaluate_Ten_n117(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                       TestResult predicateResult);
  // Narrower than hasMasterSuitCard: a suit that passes here passes there as well, but not the
  // other way round. Swapping the two questions changes how readily a strong card is played.
  static const Card* evaluate_hasMasterSuitColorThreshold3_n113(const ICardIAPredicate& predicate,
                                                                const ICardIAFilter& filter,
                                                                TestResult predicateResult);
  static const Card* evaluate_Highest_n114(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                           TestResult predicateResult);
  static const Card* evaluate_NonTrumpHighestNonMaster_n115(const ICardIAPredicate& predicate,
                                                            const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_NonTrumpLowest_n41(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                 TestResult predicateResult);
  // Splits the seats that must follow from those that may trump or discard. A pick moved from one
  // side to the other could break the rules, since nothing after the tree checks the card.
  static const Card* evaluate_hasTrickSuitCard_n2(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                  TestResult predicateResult);
  static const Card* evaluate_isTrickCut_n66(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                             TestResult predicateResult);
  static const Card* evaluate_isTeamWillStayMaster_n67(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                       TestResult predicateResult);
  static const Card* evaluate_haveTakenBid_n90(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_TrickSuiteHighestNonMaster_n91(const ICardIAPredicate& predicate,
                                                             const ICardIAFilter& filter, TestResult predicateResult);
  // The table is left out of the count: one card held and two gathered make three, so the answer
  // is no even if two more of the suit lie on the table.
  static const Card* evaluate_hasMasterTrickSuitThreshold3_n92(const ICardIAPredicate& predicate,
                                                               const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_TrickSuitHighest_n93(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                   TestResult predicateResult);
  static const Card* evaluate_TrickSuiteHighestNonMaster_n94(const ICardIAPredicate& predicate,
                                                             const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_TrickSuitLowest_n68(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                  TestResult predicateResult);
  static const Card* evaluate_hasBetterTrickSuitCard_n30(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                         TestResult predicateResult);
  // Judges the led suit alone. The strongest card still out in it can yet be lost to a trump from
  // a seat that has none of the suit.
  static const Card* evaluate_hasMasterTrickSuitCard_n31(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                         TestResult predicateResult);
  static const Card* evaluate_isTrickLastPlayer_n33(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_haveTakenBid_n80(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  // Plays just enough to pass the led-suit cards already on the table, which keeps the stronger
  // ones in the hand; a later seat may still go higher.
  static const Card* evaluate_TrickSuitLowestAbove_n81(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                       TestResult predicateResult);
  static const Card* evaluate_haveLastTrumpCards_n82(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_TrickSuitLowestAbove_n84(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                       TestResult predicateResult);
  static const Card* evaluate_TrickSuitHighest_n83(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                   TestResult predicateResult);
  static const Card* evaluate_TrickSuitHighest_n52(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                   TestResult predicateResult);
  static const Card* evaluate_TrickSuitLowest_n99(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                  TestResult predicateResult);
  static const Card* evaluate_isTeamWillStayMaster_n32(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                       TestResult predicateResult);
  static const Card* evaluate_haveTakenBid_n85(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_TrickSuiteHighestNonMaster_n86(const ICardIAPredicate& predicate,
                                                             const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_hasMasterTrickSuitThreshold3_n87(const ICardIAPredicate& predicate,
                                                               const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_TrickSuitHighest_n88(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                   TestResult predicateResult);
  static const Card* evaluate_TrickSuiteHighestNonMaster_n89(const ICardIAPredicate& predicate,
                                                             const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_TrickSuitLowest_n42(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                  TestResult predicateResult);
  static const Card* evaluate_hasTrumpCard_n5(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                              TestResult predicateResult);
  // Bears on a seat that cannot follow: on a cut trick its trump has others to beat, and on an
  // uncut one any trump goes above the table.
  static const Card* evaluate_isTrickCut_n6(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                            TestResult predicateResult);
  static const Card* evaluate_hasBetterTrumpCard_n7(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_isTeamWillStayMaster_n95(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                       TestResult predicateResult);
  static const Card* evaluate_haveTakenBid_n97(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_haveNonTrumpCards_n133(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_NonTrumpHighestNonMaster_n98(const ICardIAPredicate& predicate,
                                                           const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_TrumpLowestAbove_n134(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  // The search takes the first suit that passes, so with two such tens in the hand either may be
  // named.
  static const Card* evaluate_hasNonTrumpNonMasterTen_n124(const ICardIAPredicate& predicate,
                                                           const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_Ten_n125(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                       TestResult predicateResult);
  static const Card* evaluate_hasMasterSuitColorThreshold3_n122(const ICardIAPredicate& predicate,
                                                                const ICardIAFilter& filter,
                                                                TestResult predicateResult);
  static const Card* evaluate_Highest_n123(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                           TestResult predicateResult);
  static const Card* evaluate_haveNonTrumpCards_n142(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_NonTrumpHighestNonMaster_n141(const ICardIAPredicate& predicate,
                                                            const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_TrumpLowestAbove_n143(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_hasMasterTrumpCard_n106(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                      TestResult predicateResult);
  static const Card* evaluate_isTrickLastPlayer_n108(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_TrumpLowestAbove_n109(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  // Finished tricks alone are counted, so an opponent's card of the led suit in the present trick
  // does not add to the sum.
  static const Card* evaluate_isTrickColorOpponentThreshold1_n110(const ICardIAPredicate& predicate,
                                                                  const ICardIAFilter& filter,
                                                                  TestResult predicateResult);
  static const Card* evaluate_TrumpHighest_n111(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                TestResult predicateResult);
  static const Card* evaluate_TrumpLowestAbove_n112(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_TrumpLowestAbove_n107(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  // No for a partner who has not played yet, so the path below a no also covers an early seat and
  // not only a side that is losing.
  static const Card* evaluate_isTeamWillStayMaster_n12(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                       TestResult predicateResult);
  static const Card* evaluate_haveTakenBid_n96(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_haveNonTrumpCards_n136(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_NonTrumpHighestNonMaster_n135(const ICardIAPredicate& predicate,
                                                            const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_TrumpLowest_n139(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_hasNonTrumpNonMasterTen_n120(const ICardIAPredicate& predicate,
                                                           const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_Ten_n121(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                       TestResult predicateResult);
  static const Card* evaluate_hasMasterSuitColorThreshold3_n118(const ICardIAPredicate& predicate,
                                                                const ICardIAFilter& filter,
                                                                TestResult predicateResult);
  static const Card* evaluate_Highest_n119(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                           TestResult predicateResult);
  static const Card* evaluate_haveNonTrumpCards_n138(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_NonTrumpHighestNonMaster_n137(const ICardIAPredicate& predicate,
                                                            const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_TrumpLowest_n140(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  // Plays a trump without beating those on the table, so its path must have ruled out a better one
  // or the duty to play it.
  static const Card* evaluate_TrumpLowest_n46(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                              TestResult predicateResult);
  // Whether a seat that cannot follow owes a trump depends on the partner winning now, not on the
  // lead lasting, so isTeamWillStayMaster is no substitute here.
  static const Card* evaluate_isTeamMaster_n11(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_isTeamWillStayMaster_n13(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                       TestResult predicateResult);
  static const Card* evaluate_haveTakenBid_n34(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_haveNonTrumpCards_n55(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_hasMasterSuitCard_n65(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_NonTrumpHighestNonMaster_n51(const ICardIAPredicate& predicate,
                                                           const ICardIAFilter& filter, TestResult predicateResult);
  // May give up a master card, unlike the NonTrumpHighestNonMaster leaves, so it suits a trick
  // that the side is sure to keep.
  static const Card* evaluate_NonTrumpHighest_n49(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                  TestResult predicateResult);
  static const Card* evaluate_hasMasterTrumpCard_n56(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_isTrickLastPlayer_n57(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_TrumpHighestNonMaster_n103(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                         TestResult predicateResult);
  // The led suit comes along with a yes and with a no, but the trump leaves do not read it.
  static const Card* evaluate_isTrickColorOpponentThreshold1_n76(const ICardIAPredicate& predicate,
                                                                 const ICardIAFilter& filter,
                                                                 TestResult predicateResult);
  static const Card* evaluate_TrumpHighest_n77(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_TrumpHighestNonMaster_n102(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                         TestResult predicateResult);
  static const Card* evaluate_TrumpHighest_n148(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                TestResult predicateResult);
  static const Card* evaluate_haveNonTrumpCards_n58(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_hasMasterSuitColorThreshold3_n78(const ICardIAPredicate& predicate,
                                                               const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_Highest_n129(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                           TestResult predicateResult);
  static const Card* evaluate_NonTrumpHighestNonMaster_n79(const ICardIAPredicate& predicate,
                                                           const ICardIAFilter& filter, TestResult predicateResult);
  // Compares with the trumps on the table too, so a no can mean that the strongest trump has just
  // been played and not that it is still hidden.
  static const Card* evaluate_hasMasterTrumpCard_n59(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_isTrickLastPlayer_n60(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_TrumpHighestNonMaster_n101(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                         TestResult predicateResult);
  static const Card* evaluate_isTrickColorOpponentThreshold1_n74(const ICardIAPredicate& predicate,
                                                                 const ICardIAFilter& filter,
                                                                 TestResult predicateResult);
  static const Card* evaluate_TrumpHighest_n75(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_TrumpHighestNonMaster_n100(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                         TestResult predicateResult);
  static const Card* evaluate_TrumpHighest_n147(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                TestResult predicateResult);
  // With no trump duty left to meet, a no here still forces a trump, because the hand has nothing
  // else.
  static const Card* evaluate_haveNonTrumpCards_n131(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_NonTrumpLowest_n130(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                  TestResult predicateResult);
  static const Card* evaluate_TrumpLowest_n132(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_hasMasterTrumpCard_n35(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                     TestResult predicateResult);
  static const Card* evaluate_isTrickLastPlayer_n36(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                    TestResult predicateResult);
  static const Card* evaluate_TrumpLowest_n146(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_isTrickColorOpponentThreshold1_n72(const ICardIAPredicate& predicate,
                                                                 const ICardIAFilter& filter,
                                                                 TestResult predicateResult);
  static const Card* evaluate_TrumpHighest_n73(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  // Several leaves make this same pick under separate numbers, so the strategy on one path can be
  // altered without moving the others.
  static const Card* evaluate_TrumpLowest_n145(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_TrumpLowest_n144(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_isTeamWillStayMaster_n37(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                       TestResult predicateResult);
  static const Card* evaluate_haveTakenBid_n38(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                               TestResult predicateResult);
  static const Card* evaluate_NonTrumpHighestNonMaster_n50(const ICardIAPredicate& predicate,
                                                           const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_hasNonTrumpNonMasterTen_n104(const ICardIAPredicate& predicate,
                                                           const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_Ten_n105(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                       TestResult predicateResult);
  // Looks for a top card that may soon be trumped if it is kept; the suit found must reach a
  // Highest leaf unchanged.
  static const Card* evaluate_hasMasterSuitColorThreshold3_n69(const ICardIAPredicate& predicate,
                                                               const ICardIAFilter& filter, TestResult predicateResult);
  static const Card* evaluate_Highest_n70(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                          TestResult predicateResult);
  static const Card* evaluate_NonTrumpHighestNonMaster_n71(const ICardIAPredicate& predicate,
                                                           const ICardIAFilter& filter, TestResult predicateResult);
  // Can return a card of a suit that was not led, so its path must have shown that the seat is
  // free both from following and from trumping.
  static const Card* evaluate_NonTrumpLowest_n43(const ICardIAPredicate& predicate, const ICardIAFilter& filter,
                                                 TestResult predicateResult);

 private:
  // Interfaces and not the concrete classes, so the tree can be walked with other answers and
  // picks, for example fixed ones in a test.
  const ICardIAPredicate& _predicate;
  const ICardIAFilter& _filter;
};

}  // namespace zedivi::localserver
