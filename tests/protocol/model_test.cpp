/*
 * Checks the card model from single bytes up to players: suit and rank, the deck, the sorting of a
 * hand, who wins a trick, what may be played on it, and a player's hand. A card is one byte with
 * its suit in the high four bits and its rank in the low four. Hearts, 0x20, are trump throughout,
 * and the helpers turn plain lists of ids into hands and tricks.
 */
#include <gmock/gmock.h>

#include "protocol/model/card_collection.h"
#include "protocol/model/card_placement_comparer.h"
#include "protocol/model/player.h"
#include "protocol/model/trick.h"
#include "support/engine_test.h"

namespace zedivi::protocol {
namespace {

using Ids = std::vector<int32_t>;

// Masks off the rank and compares the suit: 0x25 gives 0x20 and is trump, 0x11 gives 0x10 and is
// not.
struct HeartsAreTrump : IIsTrumpResolver {
  bool IsTrump(int32_t card) const override { return (card & 0xF0) == 0x20; }
};
const HeartsAreTrump kTrump;

std::vector<Card> Cards(const Ids& ids) {
  std::vector<Card> cards;
  for (const int32_t id : ids) cards.push_back({id});
  return cards;
}

Trick TrickOf(const Ids& ids) {
  Trick trick;
  for (const int32_t id : ids) trick.AddCard({id});
  return trick;
}

TEST(Card, SplitsItsByteIntoSuitAndRank) {
  // Each setter replaces its own four bits and keeps the others: 0x11 becomes 0x31 with the new
  // suit, then 0x38 with the new rank.
  Card card{0x11};
  card.SetColor(CardColor::ColorDiamond);
  card.SetRank(CardRank::ValueAs);
  EXPECT_EQ(card.Id(), 0x38);
  EXPECT_EQ(Card{0x25}.Color(), CardColor::ColorHeart);
  EXPECT_EQ(Card{0x25}.Rank(), CardRank::ValueJack);
  // A zero in either half names no suit or no rank, and the getter then returns an empty value.
  EXPECT_FALSE(Card{0x05}.Color());
  EXPECT_FALSE(Card{0x20}.Rank());
  EXPECT_EQ(Card().GetScoreValue(kTrump), 0);
  EXPECT_EQ(TrickOf({0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18}).GetScore(kTrump), 30);
  EXPECT_EQ(TrickOf({0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28}).GetScore(kTrump), 62);
}

using Deck = EngineTest;

TEST_F(Deck, DealsEachCardOnceInANewOrderAfterEveryReset) {
  CardCollection deck;
  // Draws until PickCard returns null, which is how the deck reports that it is used up.
  const auto deal = [&] {
    Ids ids;
    while (const Card* card = deck.PickCard()) ids.push_back(card->id);
    return ids;
  };
  const Ids first = deal();
  EXPECT_EQ(first.size(), 32u);
  // Repeated cards collapse in a set, so 32 here as well as in the list means that no card came
  // twice.
  EXPECT_EQ(std::set(first.begin(), first.end()).size(), 32u);
  deck.Reset();
  const Ids second = deal();
  EXPECT_NE(second, first);
  EXPECT_THAT(second, testing::UnorderedElementsAreArray(first));
  EXPECT_THAT(deck.ToString(),
              testing::HasSubstr("[CardModel: Id=37, Rank=[CardRank] token:J, Color=[CardColor] token: \"heart\"],"));
}

TEST(CardPlacementComparer, AlternatesColoursAndRisesWithinASuit) {
  // Suits 2 and 3 are red, 1 and 4 black. Their order depends on which suits the hand holds, so
  // that colours alternate where they can: 2, 1, 3 but 4, 2, 1. Within a plain suit rank 4 stands
  // just below the ace, 8; in trump rank 3 and the jack, 5, come last as the strongest.
  const Ids sortedHands[] = {
      {0x21, 0x41, 0x31, 0x11},
      {0x21, 0x11, 0x31},
      {0x41, 0x21, 0x11},
      {0x41, 0x31, 0x11},
      {0x21, 0x22, 0x26, 0x27, 0x24, 0x28, 0x23, 0x25},
      {0x11, 0x12, 0x13, 0x15, 0x16, 0x17, 0x14, 0x18},
  };
  for (const Ids& sorted : sortedHands) {
    // Starts from the reverse of the expected order, so a comparer that treated cards as equal
    // would leave a stable sort visibly wrong.
    std::vector<Card> hand = Cards({sorted.rbegin(), sorted.rend()});
    std::ranges::stable_sort(hand, CardPlacementComparer(hand, kTrump));
    EXPECT_TRUE(std::ranges::equal(hand, sorted, {}, &Card::id)) << testing::PrintToString(sorted);
  }
}

TEST(Trick, IsWonByOrderAndNotByPoints) {
  // 0x13 beats 0x11 though neither scores, an ace of another suit cannot win, and the lowest trump
  // beats the ace that was led.
  const std::pair<Ids, int32_t> cases[] = {
      {{0x11, 0x13}, 0x13},       {{0x11, 0x38, 0x12}, 0x12}, {{0x17, 0x14, 0x15}, 0x14},
      {{0x18, 0x21, 0x22}, 0x22}, {{0x28, 0x23, 0x24}, 0x23},
  };
  for (const auto& [played, winner] : cases) EXPECT_EQ(TrickOf(played).GetWinnerCard(kTrump).id, winner);
  EXPECT_THROW(Trick().GetWinnerCard(kTrump), std::logic_error);
}

TEST(Trick, PlayableCards) {
  // A player follows suit if possible. Without the suit there is no duty to trump, but a trump
  // below the best one played is barred while a higher one is in hand: over 0x26, 0x27 and 0x31
  // are allowed and 0x21 is not. When trump is led the player must rise if able, and otherwise
  // still follow. Results keep the order of the hand.
  const struct {
    const char* what;
    Ids played, hand, playable;
  } cases[] = {
      {"leading", {}, {0x11, 0x25}, {0x11, 0x25}},
      {"following", {0x18}, {0x25, 0x11, 0x14}, {0x11, 0x14}},
      {"following a trumped suit", {0x18, 0x21}, {0x25, 0x11}, {0x11}},
      {"void", {0x18}, {0x21, 0x31}, {0x21, 0x31}},
      {"void, able to overtrump", {0x18, 0x26}, {0x27, 0x21, 0x31}, {0x27, 0x31}},
      {"void, unable to overtrump", {0x18, 0x25}, {0x27, 0x31}, {0x27, 0x31}},
      {"rising in trump", {0x24}, {0x28, 0x26, 0x11}, {0x28}},
      {"rising over a trump without points", {0x22}, {0x21, 0x26}, {0x26}},
      {"unable to rise", {0x25}, {0x28, 0x26, 0x11}, {0x28, 0x26}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TrickOf(c.played).GetPlayableCards(Cards(c.hand), kTrump), c.playable) << c.what;
}

TEST(Player, PlaysFromItsHandAndKeepsItsZediviUntilReset) {
  PlayerCollection players;
  for (const int32_t seat : {3, 0}) players.AddPlayer(std::make_unique<Player>()).SeatId = seat;
  // Seat 0 follows seat 3, as the table wraps round; after seat 0 comes seat 1, which is empty, so
  // the next call finds nobody.
  Player& player = *players.GetNextPlayer(*players.GetPlayerBySeatId(3));
  EXPECT_EQ(player.ToString(), "[Player SeatId:0 Name:]");
  EXPECT_FALSE(players.GetNextPlayer(player));
  EXPECT_EQ(&players.PlayerList(), &players.GetPlayerList());
  EXPECT_EQ(players.GetPlayerList().front()->SeatId, 3) << "Kept in the order they came, not by seat";
  EXPECT_FALSE(players.LocalPlayer());
  players.SetLocalPlayer(&player);
  EXPECT_EQ(players.LocalPlayer(), &player);

  for (const Card& card : Cards({0x27, 0x16})) player.AddCard(card);
  player.CheckForZedivi(kTrump);
  EXPECT_FALSE(player.HasZedivi);
  // Completes the trump king and queen, 0x27 and 0x26. The earlier hand had the queen of another
  // suit, which does not count.
  player.AddCard({0x26});
  player.CheckForZedivi(kTrump);

  Trick trick = TrickOf({0x18});
  // The played card knows its owner, which is how GetWinner can return the player; cards made from
  // a bare id carry none.
  trick.AddCard(*player.PlayCard(0x27));
  EXPECT_EQ(trick.GetWinner(kTrump), &player);
  EXPECT_FALSE(player.PlayCard(0x27));
  EXPECT_EQ(player.GetCardIdList(), (Ids{0x16, 0x26}));
  // The king has left the hand by now, yet a new check must not take the flag away.
  player.CheckForZedivi(kTrump);
  EXPECT_TRUE(player.HasZedivi);

  // Empties the players but does not destroy them: the reference taken above is still used
  // afterwards.
  players.Reset();
  EXPECT_FALSE(player.HasZedivi);
  EXPECT_TRUE(player.CardList.empty());
}

}  // namespace
}  // namespace zedivi::protocol
