/*
 * Gathers what a seat may know at its turn and answers the tree's yes-or-no questions from it. The
 * public tests form the interface that the tree sees. Beneath them lie checks on the trick,
 * searches that return a suit or null, and helpers that build card lists and rank them. The
 * incoming answer is not used by the tests: each one starts from the stored facts, so they can be
 * asked in any order.
 */
#pragma once

#include "localserver/ai/card_tree.h"
#include "localserver/cards/random.h"
#include "localserver/model/history.h"

namespace zedivi::localserver {

// Forward declarations are enough here, as the class keeps these types only by reference or
// pointer.
class ICommonZediviPlayer;
class IZediviTeam;

/// What a seat knows when it must play; never another seat's hand. Made for one decision, it borrows its lists.
///
/// A card is "gathered" once it lies in a finished trick and "still out" until then, even on the table or in the seat's
/// own hand. It is "unknown" while it is in one of the three other hands.
class CardIAPredicate final : public ICardIAPredicate {
 public:
  // Stores references to the lists, the teams and the history, so these must outlive the object;
  // passing a temporary for one of them would leave it dangling.
  CardIAPredicate(const ICommonZediviPlayer& player, const CardList& alreadyPlayedCards, const CardList& playerCards,
                  const CardList& playMateCards, const Card* teammateCard, const CardSuit* trumpSuit,
                  const CardSuit* trickSuit, const IZediviTeam& teamOfTrumpPlayer, const IZediviTeam& teamOfPlayer,
                  const TrickHistory& trickHistory, const ICommonZediviPlayer* zediviAndRezediviPlayer,
                  IRandomSource& random);

  TestResult Test_hasBetterTrickSuitCard(TestResult lastResult) const override;
  TestResult Test_hasBetterTrumpCard(TestResult lastResult) const override;
  TestResult Test_hasFutureMasterTrumpCard(TestResult lastResult) const override;
  TestResult Test_hasMasterSuitCard(TestResult lastResult) const override;
  TestResult Test_hasMasterSuitColorThreshold3(TestResult lastResult) const override;
  TestResult Test_hasMasterTrickSuitCard(TestResult lastResult) const override;
  TestResult Test_hasMasterTrickSuitThreshold3(TestResult lastResult) const override;
  TestResult Test_hasMasterTrumpCard(TestResult lastResult) const override;
  TestResult Test_hasNonTrumpNonMasterTen(TestResult lastResult) const override;
  TestResult Test_hasTrickSuitCard(TestResult lastResult) const override;
  TestResult Test_hasTrumpCard(TestResult lastResult) const override;
  TestResult Test_haveLastTrumpCards(TestResult lastResult) const override;
  TestResult Test_haveNonTrumpCards(TestResult lastResult) const override;
  TestResult Test_haveTakenBid(TestResult lastResult) const override;
  TestResult Test_isTeamMaster(TestResult lastResult) const override;
  TestResult Test_isTeamWillStayMaster(TestResult lastResult) const override;
  TestResult Test_isTrickColorOpponentThreshold1(TestResult lastResult) const override;
  TestResult Test_isTrickCut(TestResult lastResult) const override;
  TestResult Test_isTrickFirstPlayer(TestResult lastResult) const override;
  TestResult Test_isTrickLastPlayer(TestResult lastResult) const override;
  TestResult Test_isTrumpTrick(TestResult lastResult) const override;

 private:
  bool IsFirstPlayer() const;
  bool IsLastPlayer() const;
  bool IsTrickCut() const;
  bool IsTeamMaster() const;
  bool TeamWillStayMaster() const;
  bool HasBetterTrickSuitCard() const;
  bool HasBetterTrumpCard() const;
  bool HasMasterTrickSuitCard() const;
  bool HasMasterTrumpCard() const;
  bool HasMasterTrickSuitThreshold3() const;
  bool IsTrickSuitOpponentThreshold1() const;
  // True also for a hand without trumps, once the opponents are known to have none.
  bool HaveLastTrumpCards() const;
  bool OpponentsOutOfTrump() const;
  bool RemainingRezedivi() const;

  // These searches return null when no suit passes, which Found turns into a no.
  const CardSuit* FindMasterSuit() const;
  const CardSuit* FindMasterSuitThreshold3() const;
  const CardSuit* FindNonTrumpNonMasterTen() const;
  template <class Test>
  const CardSuit* ScanSuits(Test passes) const;

  bool HoldsTopCard(const CardSuit* suit) const;
  bool HoldsTopCardOfShortSuit(const CardSuit* suit) const;
  bool IsOpponent(int playerIndex) const;

  CardList GetKnownCards() const;
  CardList GetOtherTrickSuitCards() const;
  // This and the next two differ in what they leave out: unknown drops the hand and the table,
  // unplayed drops only the gathered cards.
  int GetBetterUnKnownRank() const;
  int GetStrongerUnPlayedTrump() const;
  int GetStrongerUnKnownTrump() const;
  int RankOf(const Card* card) const;
  int StrongestRank(const CardList& cards) const;
  int StrongestRank(const CardList& cards, const CardSuit* suit) const;

  const ICommonZediviPlayer& _player;
  // Cards of finished tricks only. Adding the table here would make a card under play look
  // gathered and shift the master checks.
  const CardList& _alreadyPlayedCards;
  const CardList& _playerCards;
  const CardList& _playMateCards;
  // Null until the partner has played to this trick.
  const Card* _teammateCard;
  const CardSuit* _trumpSuit;
  // May be null when the seat leads, so the master checks on the led suit test it first.
  const CardSuit* _trickSuit;
  const IZediviTeam& _teamOfTrumpPlayer;
  const IZediviTeam& _teamOfPlayer;
  const TrickHistory& _trickHistory;
  // Null when there is no such player; tested before its seat number is read.
  const ICommonZediviPlayer* _zediviAndRezediviPlayer;
  IRandomSource& random_;
};

}  // namespace zedivi::localserver
