/*
 * Answers the tree's questions by comparing sets of cards: the hand, the table, the gathered
 * tricks and the rest of the deck. The public tests wrap private checks and turn a bool, or a suit
 * that was found, into a TestResult. Strength goes through StrongestRank, which ranks a list for
 * the current trump and led suit; a held card is master when it reaches the strongest rank of a
 * list that includes it. Searches over several suits go through ScanSuits. Two checks read the
 * trick history instead, to learn what the opponents have run out of.
 */
#include "localserver/ai/card_predicate.h"

#include <bitset>

#include "localserver/ai/ai_helper.h"
#include "localserver/model/player.h"
#include "localserver/model/team.h"
#include "localserver/rules/rank_computer.h"

namespace zedivi::localserver {
namespace {

// The suit travels inside the answer, so the filter plays the very suit that was found instead of
// searching again and perhaps meeting another.
TestResult Found(const CardSuit* suit) { return PredicateResult::Get(suit != nullptr, suit); }

// Partners sit opposite, so their seat numbers share a parity: 1 and 3 are partners, 1 and 2 are
// not, and a seat is not its own partner.
bool AreTeammate(int a, int b) { return a != b && a % 2 == b % 2; }

}  // namespace

CardIAPredicate::CardIAPredicate(const ICommonZediviPlayer& player, const CardList& alreadyPlayedCards,
                                 const CardList& playerCards, const CardList& playMateCards, const Card* teammateCard,
                                 const CardSuit* trumpSuit, const CardSuit* trickSuit,
                                 const IZediviTeam& teamOfTrumpPlayer, const IZediviTeam& teamOfPlayer,
                                 const TrickHistory& trickHistory, const ICommonZediviPlayer* zediviAndRezediviPlayer,
                                 IRandomSource& random)
    : _player(player),
      _alreadyPlayedCards(alreadyPlayedCards),
      _playerCards(playerCards),
      _playMateCards(playMateCards),
      _teammateCard(teammateCard),
      _trumpSuit(trumpSuit),
      _trickSuit(trickSuit),
      _teamOfTrumpPlayer(teamOfTrumpPlayer),
      _teamOfPlayer(teamOfPlayer),
      _trickHistory(trickHistory),
      _zediviAndRezediviPlayer(zediviAndRezediviPlayer),
      random_(random) {}

TestResult CardIAPredicate::Test_hasBetterTrickSuitCard(TestResult) const {
  return PredicateResult::Get(HasBetterTrickSuitCard());
}

TestResult CardIAPredicate::Test_hasBetterTrumpCard(TestResult) const {
  return PredicateResult::Get(HasBetterTrumpCard());
}

TestResult CardIAPredicate::Test_hasFutureMasterTrumpCard(TestResult) const {
  // Trumps on the table count as known, so a stronger one lying there does not spoil the answer:
  // it leaves play with this trick.
  return PredicateResult::Get(StrongestRank(_playerCards, _trumpSuit) >= GetStrongerUnKnownTrump());
}

TestResult CardIAPredicate::Test_hasMasterSuitCard(TestResult) const { return Found(FindMasterSuit()); }

TestResult CardIAPredicate::Test_hasMasterSuitColorThreshold3(TestResult) const {
  return Found(FindMasterSuitThreshold3());
}

TestResult CardIAPredicate::Test_hasMasterTrickSuitCard(TestResult) const {
  return PredicateResult::Get(HasMasterTrickSuitCard());
}

TestResult CardIAPredicate::Test_hasMasterTrickSuitThreshold3(TestResult) const {
  return Found(HasMasterTrickSuitThreshold3() ? _trickSuit : nullptr);
}

TestResult CardIAPredicate::Test_hasMasterTrumpCard(TestResult) const {
  return PredicateResult::Get(HasMasterTrumpCard());
}

TestResult CardIAPredicate::Test_hasNonTrumpNonMasterTen(TestResult) const { return Found(FindNonTrumpNonMasterTen()); }

TestResult CardIAPredicate::Test_hasTrickSuitCard(TestResult) const {
  return PredicateResult::Get(Cards::ContainsSuit(_playerCards, _trickSuit));
}

TestResult CardIAPredicate::Test_hasTrumpCard(TestResult) const {
  return PredicateResult::Get(Cards::ContainsSuit(_playerCards, _trumpSuit));
}

TestResult CardIAPredicate::Test_haveLastTrumpCards(TestResult) const {
  return PredicateResult::Get(HaveLastTrumpCards());
}

TestResult CardIAPredicate::Test_haveNonTrumpCards(TestResult) const {
  return PredicateResult::Get(!Cards::NotOfSuit(_playerCards, _trumpSuit).empty());
}

TestResult CardIAPredicate::Test_haveTakenBid(TestResult) const {
  // Compares addresses, so both references must lead to the same team object for a yes; two equal
  // copies would give a no.
  return PredicateResult::Get(&_teamOfTrumpPlayer == &_teamOfPlayer);
}

TestResult CardIAPredicate::Test_isTeamMaster(TestResult) const { return PredicateResult::Get(IsTeamMaster()); }

TestResult CardIAPredicate::Test_isTeamWillStayMaster(TestResult) const {
  return PredicateResult::Get(TeamWillStayMaster());
}

TestResult CardIAPredicate::Test_isTrickColorOpponentThreshold1(TestResult) const {
  // Unlike Found, this attaches the led suit to a no as well as to a yes.
  return PredicateResult::Get(IsTrickSuitOpponentThreshold1(), _trickSuit);
}

TestResult CardIAPredicate::Test_isTrickCut(TestResult) const { return PredicateResult::Get(IsTrickCut()); }

TestResult CardIAPredicate::Test_isTrickFirstPlayer(TestResult) const { return PredicateResult::Get(IsFirstPlayer()); }

TestResult CardIAPredicate::Test_isTrickLastPlayer(TestResult) const { return PredicateResult::Get(IsLastPlayer()); }

TestResult CardIAPredicate::Test_isTrumpTrick(TestResult) const {
  return PredicateResult::Get(_trumpSuit == _trickSuit);
}

bool CardIAPredicate::IsFirstPlayer() const { return _playMateCards.empty(); }

bool CardIAPredicate::IsLastPlayer() const { return _playMateCards.size() == kSeatCount - 1; }

bool CardIAPredicate::IsTrickCut() const {
  return _trickSuit != _trumpSuit && Cards::ContainsSuit(_playMateCards, _trumpSuit);
}

bool CardIAPredicate::IsTeamMaster() const {
  // The partner's card lies on the table itself, so reaching the strongest rank there means being
  // that card. While the partner has not played, the pointer is null and the answer is no.
  return _teammateCard && RankOf(_teammateCard) >= StrongestRank(_playMateCards);
}

bool CardIAPredicate::TeamWillStayMaster() const {
  // The last seat has nobody behind it, so the unknown cards no longer matter. Otherwise the
  // partner's card must hold against all of them, even those in hands that have already played,
  // which errs towards a no.
  return IsTeamMaster() && (IsLastPlayer() || RankOf(_teammateCard) >= GetBetterUnKnownRank());
}

bool CardIAPredicate::HasBetterTrickSuitCard() const {
  // Only the led suit is compared; a trump that already cuts the trick is not looked at here.
  return Cards::ContainsSuit(_playerCards, _trickSuit) &&
         StrongestRank(_playerCards, _trickSuit) >= StrongestRank(_playMateCards, _trickSuit);
}

bool CardIAPredicate::HasBetterTrumpCard() const {
  // The comparison is strict because a hand without trumps and a table without trumps rank equal,
  // and that tie must be a no.
  return StrongestRank(_playerCards, _trumpSuit) > StrongestRank(_playMateCards, _trumpSuit);
}

bool CardIAPredicate::HasMasterTrickSuitCard() const {
  // The cards still out include the hand's own, so the two ranks meet exactly when the hand holds
  // the strongest of them.
  return _trickSuit && StrongestRank(_playerCards, _trickSuit) >= StrongestRank(GetOtherTrickSuitCards());
}

bool CardIAPredicate::HasMasterTrumpCard() const {
  // Once the trumps are all gathered, both sides would be empty lists of equal rank, so the hand
  // must first be seen to hold a trump.
  return Cards::ContainsSuit(_playerCards, _trumpSuit) &&
         StrongestRank(_playerCards, _trumpSuit) >= GetStrongerUnPlayedTrump();
}

bool CardIAPredicate::HasMasterTrickSuitThreshold3() const { return _trickSuit && HoldsTopCardOfShortSuit(_trickSuit); }

/// The opponents have together played the led suit twice or more, so the next of them may well trump it.
bool CardIAPredicate::IsTrickSuitOpponentThreshold1() const {
  // Each opponent's card counts by itself: a single trick in which both played the suit gives 2,
  // which already passes.
  int count = 0;
  for (const TrickHistoryItem& trick : _trickHistory) {
    // Reads a card for each seat without a null check, so the history may hold only completed
    // tricks.
    for (int seat = 0; seat < kSeatCount; ++seat) count += IsOpponent(seat) && trick.Cards[seat]->Suit == _trickSuit;
  }
  return count > 1;
}

bool CardIAPredicate::HaveLastTrumpCards() const {
  // The partner's king or queen counts as one more known trump. AreTeammate leaves out the seat
  // itself, whose own king or queen is already counted in the hand.
  const bool partnerHoldsOne = _zediviAndRezediviPlayer &&
                               AreTeammate(_zediviAndRezediviPlayer->PlayerIndex(), _player.PlayerIndex()) &&
                               RemainingRezedivi();
  // In a suit of eight, four gathered trumps, three in the hand and one with the partner make 8,
  // so the opponents have none. A trump on the table is in neither list and keeps the sum short.
  const int accountedFor = partnerHoldsOne + Cards::CountCardOfSuit(_alreadyPlayedCards, _trumpSuit) +
                           Cards::CountCardOfSuit(_playerCards, _trumpSuit);
  return accountedFor == CardRank::RankCount || OpponentsOutOfTrump();
}

/// Exactly one of the king and queen of trumps is still out, so its holder has shown itself.
bool CardIAPredicate::RemainingRezedivi() const {
  // The inequality of two bools works as an exclusive or: king gathered and queen not gives true,
  // while both or neither gives false.
  return Cards::Contains(_alreadyPlayedCards, Cards::GetCard(_trumpSuit, CardRank::King)) !=
         Cards::Contains(_alreadyPlayedCards, Cards::GetCard(_trumpSuit, CardRank::Queen));
}

/// Both opponents have discarded where the rules would have made them trump.
bool CardIAPredicate::OpponentsOutOfTrump() const {
  // One bit for each seat, so an opponent who discards in several tricks still counts once.
  std::bitset<kSeatCount> marked;
  for (const TrickHistoryItem& trick : _trickHistory) {
    const CardSuit* led = trick.Cards[trick.FirstPlayer]->Suit;
    const auto markIfDiscarded = [&](int seat) {
      const bool discarded = trick.Cards[seat]->Suit != led && trick.Cards[seat]->Suit != _trumpSuit;
      if (discarded && IsOpponent(seat)) marked.set(seat);
      // Returned for either side, because the caller needs to know whether the second seat
      // discarded, not whether it is an opponent.
      return discarded;
    };
    if (led == _trumpSuit) {
      // When trumps are led, failing to follow is proof enough for whichever seat does it, so the
      // position in the trick does not matter.
      for (int seat = 0; seat < kSeatCount; ++seat) markIfDiscarded(seat);
    } else if (markIfDiscarded(TrickHistoryItem::GetSecondPlayerIdx(trick))) {
      // Only then is the fourth seat's partner sure not to have been winning the trick.
      markIfDiscarded(TrickHistoryItem::GetFourthPlayerIdx(trick));
    }
  }
  // Only opponents are marked, so two bits mean both of them. The marks add up over the tricks:
  // one may be caught early and the other much later.
  return marked.count() == 2;
}

// Returns the first suit that passes. The order comes from a helper that is given the random
// source, so when several suits pass, two calls may return different ones. The definition can stay
// in this source file because its callers are here, below it.
template <class Test>
const CardSuit* CardIAPredicate::ScanSuits(Test passes) const {
  for (const CardSuit* suit : AIHelper::AllSuitsBut(_trumpSuit, random_)) {
    if (passes(suit)) return suit;
  }
  return nullptr;
}

const CardSuit* CardIAPredicate::FindMasterSuit() const {
  return ScanSuits([this](const CardSuit* suit) { return HoldsTopCard(suit); });
}

const CardSuit* CardIAPredicate::FindMasterSuitThreshold3() const {
  return ScanSuits([this](const CardSuit* suit) { return HoldsTopCardOfShortSuit(suit); });
}

const CardSuit* CardIAPredicate::FindNonTrumpNonMasterTen() const {
  return ScanSuits([this](const CardSuit* suit) {
    const Card* ace = Cards::GetCard(suit, CardRank::Ace);
    // An ace on the table is neither gathered nor held, so it still counts as a threat to the ten.
    return !Cards::Contains(_alreadyPlayedCards, ace) && !Cards::Contains(_playerCards, ace) &&
           Cards::Contains(_playerCards, Cards::GetCard(suit, CardRank::Ten));
  });
}

bool CardIAPredicate::HoldsTopCard(const CardSuit* suit) const {
  const int own = StrongestRank(_playerCards, suit);
  // With the ace gathered, a held ten is the strongest card left and passes. The check for zero
  // turns away a suit that the hand lacks, which would otherwise tie once all its cards are
  // gathered.
  return own > 0 && own >= StrongestRank(Cards::ComplementCardOfSuit(_alreadyPlayedCards, suit));
}

/// The top card of a suit that the other seats are running short of, and which they may trump if it is kept.
bool CardIAPredicate::HoldsTopCardOfShortSuit(const CardSuit* suit) const {
  // Two held and two gathered make 4 and pass; two held and one gathered make 3 and do not. Cards
  // on the table are not counted.
  return Cards::CountCardOfSuit(_playerCards, suit) + Cards::CountCardOfSuit(_alreadyPlayedCards, suit) > 3 &&
         HoldsTopCard(suit);
}

bool CardIAPredicate::IsOpponent(int playerIndex) const { return playerIndex % 2 != _player.PlayerIndex() % 2; }

CardList CardIAPredicate::GetKnownCards() const {
  CardList known;
  known.reserve(Card::Values.size());
  // The three lists do not overlap, since a card is in a finished trick, in the hand or on the
  // table, so the joined list has no duplicates and fits the reserved space.
  for (const CardList* cards : {&_alreadyPlayedCards, &_playerCards, &_playMateCards}) {
    known.insert(known.end(), cards->begin(), cards->end());
  }
  return known;
}

/// The led suit's cards still out, which include those on the table.
CardList CardIAPredicate::GetOtherTrickSuitCards() const {
  return Cards::ComplementCardOfSuit(_alreadyPlayedCards, _trickSuit);
}

// Looks across all suits, trumps included, because a later seat may cut as well as follow higher.
int CardIAPredicate::GetBetterUnKnownRank() const { return StrongestRank(Cards::Complement(GetKnownCards())); }

int CardIAPredicate::GetStrongerUnPlayedTrump() const {
  return StrongestRank(Cards::ComplementCardOfSuit(_alreadyPlayedCards, _trumpSuit));
}

int CardIAPredicate::GetStrongerUnKnownTrump() const {
  return StrongestRank(Cards::ComplementCardOfSuit(GetKnownCards(), _trumpSuit));
}

// A rank holds only for this trump and this led suit, so it must not be compared with one worked
// out for another trick.
int CardIAPredicate::RankOf(const Card* card) const { return RankComputer::ComputeRank(card, _trumpSuit, _trickSuit); }

int CardIAPredicate::StrongestRank(const CardList& cards) const {
  return RankComputer::GetStrongestRank(cards, _trumpSuit, _trickSuit);
}

int CardIAPredicate::StrongestRank(const CardList& cards, const CardSuit* suit) const {
  return StrongestRank(Cards::OfSuit(cards, suit));
}

}  // namespace zedivi::localserver
