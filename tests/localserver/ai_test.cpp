/*
 * Puts the computer player's decisions to the test with hands set directly and chance replaced by
 * fixed random values. Card play goes through a list of positions: ChoicesIn rebuilds the earlier
 * tricks and the current one, then gathers the answers over several random values. Bidding goes
 * through a list of hands, some after bids already placed in the model. The trump decision is
 * tried near both ends of the random range, so a result is either certain or shown to depend on
 * chance.
 */
#include <set>

#include "localserver/ai/player_ai.h"
#include "localserver/table_test.h"

namespace zedivi::localserver {
namespace {

struct Trick {
  int leader;
  // In play order from the leader: {1, "AH 7H 8H 9H"} gives the ace to seat 1 and the 9H to seat
  // 0.
  const char* cards;
};

/// Seat 0 is to play, spades are trumps.
struct Position {
  const char* why;
  bool ourContract;
  // The table holds the trick in progress, in play order and ending with seat 3; it is empty when
  // seat 0 leads.
  const char *table, *hand;
  /// Every card that the order of the suit scans can lead to.
  const char* choices;
  std::vector<Trick> earlier{};
  // With -1 the call that gives the pair to a seat is skipped.
  int kingAndQueenHolder = -1;
};

std::string ChoicesIn(const Position& position) {
  Table table(GameVariant::Zedivi);
  table.Rig(position.ourContract ? 2 : 1);
  if (position.kingAndQueenHolder >= 0) table.GiveKingAndQueen(position.kingAndQueenHolder);
  for (const Trick& trick : position.earlier) table.Lay(trick.leader, trick.cards);
  // The leader is counted back from seat 0, so that seat 0 plays next. Two cards on the table give
  // 4 - 2 = 2: seats 2 and 3 have played.
  table.Lay(kSeatCount - static_cast<int>(Hand(position.table).size()), position.table);
  table.Seat(0).Cards() = Hand(position.hand);

  // The set drops repeated answers and sorts by pointer, not by the order found. A row with two
  // choices must therefore list them in that order, as "AD AH" and "KD KH" do.
  std::set<const Card*> chosen;
  // The values are the middles of six equal slices of 0 to 1, from 1/12 to 11/12, so none falls on
  // a boundary between two slices. A new player for each value keeps one answer from affecting the
  // next.
  for (int order = 0; order < 6; ++order) {
    FixedRandom random((order + 0.5) / 6);
    chosen.insert(ZediviPlayerAI(random).GetPlayedCard(table.Seat<IZediviPlayer>(0)));
  }
  return Text({chosen.begin(), chosen.end()});
}

TEST(CardPlay, ChoosesByTheTree) {
  // One round of hearts already played. The two rows with AH on the table and JS 7S 7D in hand
  // differ only in this trick, and it turns the answer from 7S to JS.
  const std::vector<Trick> heartsTwice{{0, "7H 8H 9H JH"}};
  // Neighbouring rows often differ in one fact, to pin one branch. With JS 9S in hand and 7S 8S KS
  // AS 10S played, seven of the eight trumps are known and only QS is out. If the partner holds
  // the pair, no opponent has a trump and AH is led; if seat 1 holds it, JS is led to draw the
  // queen.
  const Position positions[] = {
      {"takers draw trumps with the top one", true, "", "7S JS AH", "JS"},
      {"or with the lowest", true, "", "8S 7S AH", "7S"},
      {"without trumps, the lowest card, earliest of equals", true, "", "KH 8D 8C", "8D"},
      {"defenders cash any top card", false, "", "JS AH AD 7C", "AD AH"},
      {"a ten is top once its ace has gone", false, "", "10H 7C", "10H", {{1, "AH 7H 8H 9H"}}},
      {"every trump is accounted for", true, "", "JS 9S AS AH", "AH", {{0, "7S 8S QS KS"}, {1, "7C 10S 8C 9C"}}},
      {"the last one is the partner's announced queen",
       true,
       "",
       "JS 9S AH",
       "AH",
       {{0, "7S 8S KS AS"}, {1, "7C 10S 8C 9C"}},
       2},
      {"but not an opponent's", true, "", "JS 9S AH", "JS", {{0, "7S KS 8S AS"}, {1, "7C 10S 8C 9C"}}, 1},
      {"both opponents have discarded", true, "", "JS AH", "AH", {{0, "AD 7C 7D 8D"}, {2, "7S 8C 8S 9C"}}},
      {"a fourth seat's discard alone proves nothing",
       true,
       "",
       "JS AH",
       "JS",
       {{0, "7D AD 8D 7C"}, {0, "7S 8C 8S QS"}}},
      {"the top trump, unless last", true, "QS", "JS KS 7S", "JS"},
      {"the cheapest winner when last", true, "QS 7S 8S", "JS KS", "KS"},
      {"under the partner's jack, keep the best back", true, "JS 7S", "9S 10S 8S", "10S"},
      {"unless it is beaten anyway", true, "JS 7S", "AS 10S 8S", "AS"},
      {"under an opponent, the lowest", true, "JS", "9S 8S", "8S"},
      {"give points to the takers, but no top card", true, "JS 7S", "AH KH QD", "KH"},
      {"equal cards go by the scan", true, "JS 7S", "AH KH KD", "KD KH"},
      {"defenders save a bare ten", false, "JS 7S", "10C KH AD", "10C"},
      {"or the ace of a short suit", false, "JS 7S", "AH KC 7D", "AH", heartsTwice},
      {"the ace at once", false, "QH", "AH KH 7H", "AH"},
      {"takers win cheaply when last", true, "QH 7H 8H", "AH KH", "KH"},
      {"defenders cash the ace while trumps are out", false, "QH 7H 8H", "AH KH", "AH"},
      {"higher but not top: the lowest", true, "QH", "10H 7H", "7H"},
      {"a plain ace is not safe while trumps are out", true, "AH 7H", "10H 8H", "8H"},
      {"but is when last, and the new top card is kept", true, "7H AH 8H", "10H KH 9H", "KH"},
      {"trump low", true, "AH", "JS 7S 7D", "7S"},
      {"high once the opponents may be void too", true, "AH", "JS 7S 7D", "JS", heartsTwice},
      {"overtrump as low as possible", true, "AH KS", "QS 10S JS", "10S"},
      {"undertrump low", true, "AH JS", "9S 7S 7D", "7S"},
      {"discard low when the partner may yet lose", true, "AH 7H", "JS 10D 7D", "7D"},
      {"discard high on the partner's trick", true, "7H AH 8H", "JS 10D 7C", "10D"},
      {"nothing to play for", true, "AH", "10D 8C", "8C"},
  };
  // A failed row does not stop the others, and its reason is printed to tell which one it was.
  for (const Position& position : positions) EXPECT_EQ(ChoicesIn(position), position.choices) << position.why;
}

TEST(Bidding, OpensOnItsOwnHandOrRaisesThePartner) {
  using C = Contract;
  struct Bid {
    int seat;
    const Contract* contract;
  };
  // Rows without earlier bids are openings and often change one card at a time. JS 9S 7S without
  // an ace bids 80; AH in place of 7H makes it 90, and AS in place of 7S then makes it 100.
  const struct {
    const char* hand;
    const Contract* expected;
    std::vector<Bid> before{};
  } cases[] = {
      {"JS 9S AH AD AC 10H 10D 10C", C::Pass},
      {"JS 9S 7S 7H 8H 7D 8D 7C", C::Spade80},
      {"JC 9C 7C JD 9D 7D 7H 8H", C::Diamond80},
      {"JS 9S 7S AH 8H 7D 8D 7C", C::Spade90},
      {"JS 9S AS AH 8H 7D 8D 7C", C::Spade100},
      {"JS 9S 7S 8S AH 8H 7D 7C", C::Spade100},
      {"JS 9S AS 7S 8S AH 7D 7C", C::Spade110},
      {"JS 9S AS 10S AH 8H 7D 7C", C::Spade110},
      {"JS 9S 7S 8S QS KS AH 7C", C::Spade110},
      {"JS 9S 7S 8S AH 7H 8H 9H", C::Spade110},
      {"JS 9S AS 10S KS QS 7H 8H", C::Spade120},
      {"JS 9S AS 10S KS QS AH 8H", C::Spade130},
      {"JH 9H AH 10H AS 10S KS AC", C::Heart250},
      {"JH 9H AH 10H AS 10S QS AC", C::Heart110},
      {"7C 8C 9C 10C JC QC KC AC", C::Club250, {{3, C::Heart160}}},
      {"JS 9S 7S AH 8H 7D 8D 7C", C::Pass, {{3, C::Club90}}},
      {"JS 9S AS 10S KS QS AH 8H", C::Pass, {{0, C::Spade80}, {1, C::Club90}}},
      {"9H 8H AS AC 7D 8D 7C 7S", C::Heart100, {{2, C::Heart80}}},
      {"9H 8H AS AC 7D 8D 7C 7S", C::Pass, {{2, C::Heart80}, {3, C::Club100}}},
      {"9H 8H AS AC AD 8D 7C 7S", C::Pass, {{2, C::Heart80}, {0, C::Heart90}}},
      {"7H 8H AS AC 7D 8D 7C 7S", C::Pass, {{2, C::Heart80}}},
      {"9H AH 8S 8C 7D 8D 7C 7S", C::Pass, {{2, C::Heart80}}},
      {"7H 8H AS 8C 7D 8D 7C 7S", C::Heart100, {{2, C::Heart90}}},
      {"7H 9C AS 8C 7D 8D 7C 7S", C::Pass, {{2, C::Heart90}}},
      {"7H 9C AS 8C 7D 8D 7C 7S", C::Heart110, {{2, C::Heart100}}},
      {"7H AC AS AD 7D 8D 7C 7S", C::Heart140, {{2, C::Heart110}}},
      {"7H AC AS AD 7D 8D 7C 7S", C::Pass, {{2, C::Heart120}}},
      {"AC JS 9S AS 7D 8D 7H 8H", C::Spade100, {{2, C::Club90}}},
      {"7H AC AS AD 7D 8D 7C 7S", C::Pass, {{2, C::Heart80}, {3, C::Club90}, {2, C::Heart100}}},
  };
  for (const auto& c : cases) {
    Table table(GameVariant::Coinche);
    auto& player = table.Seat<ICoinchePlayer>(0);
    // The bids go straight into the model in list order, so no auction is run and seats may be
    // left out. The contract set last is the one seat 0 has to answer.
    for (const Bid& bid : c.before) {
      player.Model().SetContract(table.Seat<ICoinchePlayer>(bid.seat), bid.contract->Suit, bid.contract->Points);
    }
    player.Cards() = Hand(c.hand);
    // Comparing the texts makes a failed row show both bids in words instead of two addresses.
    EXPECT_EQ(player.PlayerAI().GetAskForContractOrCoinche(player)->ToString(), c.expected->ToString()) << c.hand;
  }
}

TEST(TrumpDecision, NeedsJackNineAndThreeTrumps) {
  // Values near the two ends of the range: a hand that the timid one takes needs no luck, and one
  // that the bold one refuses cannot be saved by it.
  FixedRandom unlucky(0), lucky(0.99);
  const AITrumpSelector timid(unlucky), bold(lucky);
  // The turned card counts as part of the hand. Here it is the third trump, and in the next line
  // it brings the jack.
  EXPECT_TRUE(timid.IsTakeTrump(Hand("JH 9H AS 10S 7C"), Card::H7));
  EXPECT_TRUE(timid.IsTakeTrump(Hand("9H 8H AS 7D 7C"), Card::HJ));
  // Five trumps with the jack fail for want of the nine; in the next line jack and nine fail for
  // want of a third trump.
  EXPECT_FALSE(bold.IsTakeTrump(Hand("JH AH 10H KH AS"), Card::HQ));
  EXPECT_FALSE(bold.IsTakeTrump(Hand("JH AS AD AC 10C"), Card::H9));
  // The bare 34 points are left to chance.
  EXPECT_FALSE(timid.IsTakeTrump(Hand("JH 9H 7S 7D 7C"), Card::H7));
  EXPECT_TRUE(bold.IsTakeTrump(Hand("JH 9H 7S 7D 7C"), Card::H7));

  EXPECT_EQ(timid.SelectTrump(Hand("JH 9H 7H 7D 7C"), Card::SA), CardSuit::Heart);
  EXPECT_EQ(bold.SelectTrump(Hand("JH 9H AS AD AC"), Card::S7), nullptr);
  // Three hearts with jack and nine would do, but hearts is the turned suit, and the selector does
  // not name that one.
  EXPECT_EQ(bold.SelectTrump(Hand("JH 9H AH AD AC"), Card::H7), nullptr);

  const WinRateComputer rates(Hand("JS AS KH QH 10H"), Card::D10);
  // Quarters are exact in binary, so plain equality works here. The spade ace shows that the rate
  // depends on the trump suit: 1 when clubs are trumps, but 0.5 in spades, where the nine that
  // ranks above it is not in the hand.
  EXPECT_EQ(rates.getRate(Card::HK, CardSuit::Spade), 0.75);
  EXPECT_EQ(rates.getRate(Card::SA, CardSuit::Spade), 0.5);
  EXPECT_EQ(rates.getRate(Card::SA, CardSuit::Club), 1);
  EXPECT_EQ(rates.getRate(Card::D10, CardSuit::Spade), 0.25);
}

}  // namespace
}  // namespace zedivi::localserver
