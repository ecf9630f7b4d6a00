/*
 * Checks the rules of cards, contracts, dealing, play and scoring by calling the rule classes
 * directly rather than through messages. The dealing and scoring tests first bring a Table to a
 * known state with Rig, then pass its model to a dispenser or score controller. Seats 1 and 3 are
 * the team at index 1, so a taker at seat 1 scores in ScoreTeam2.
 */
#include "localserver/rules/playable_cards.h"
#include "localserver/rules/scores.h"
#include "localserver/seats/card_dispensers.h"
#include "localserver/table_test.h"

namespace zedivi::localserver {
namespace {

// The high half of a byte is the suit and the low half the rank, so 0x45 is suit 4, rank 5. Rank 9
// in 0x49 and suit 5 in 0x50 are out of range and name no card.
TEST(Cards, BytesNameSharedCardsOrNone) {
  EXPECT_EQ(Cards::CardForByte(0x45), Card::CJ);
  EXPECT_EQ(Cards::CardForByte(0x24), Card::H10);
  EXPECT_EQ(Cards::GetCard(Cards::RankForByte(8), Cards::SuitForByte(0x30)), Card::DA);
  for (const uint8_t byte : {0x00, 0x49, 0x50, 0x10, 0x05, 0xFF}) EXPECT_EQ(Cards::CardForByte(byte), nullptr);
  EXPECT_EQ(
      Text(Cards::Complement(Cards::Where(Cards::NewDeck(), [](auto card) { return card->Rank != CardRank::Ten; }))),
      "10S 10C 10D 10H");
}

TEST(Cards, TheDeckIsCutWithinItsMarginsAndDrawnFromTheTop) {
  // Both parts keep at least minCards cards. With a margin of 1, 0.999 of 30 is 29, and 1 + 29
  // moves 30 cards; 16 leaves one place to cut, and 17 doesn't fit twice into 32, so nothing
  // moves.
  for (const auto [fraction, minCards, moved] : {std::tuple{0.0, 1, 1}, {0.999, 1, 30}, {0.5, 16, 16}, {0.5, 17, 0}}) {
    FixedRandom random(fraction);
    CardDeque deck(random);
    CardList expected = deck.AllCards();
    std::ranges::rotate(expected, expected.begin() + moved);
    deck.Cut(minCards);
    // Cards are drawn from the end of the list, so the expected order is the cut deck backwards.
    std::ranges::reverse(expected);
    EXPECT_EQ(deck.RemoveLastCards(32), expected);
    EXPECT_THROW(deck.RemoveLastCard(), std::out_of_range);
  }
}

TEST(Contracts, UnknownPointsMeanACapot) {
  EXPECT_EQ(Contract::GetContract(CardSuit::Spade, 80), Contract::Spade80);
  for (const int points : {0, 85, 170, 250})
    EXPECT_EQ(Contract::GetContract(CardSuit::Heart, points), Contract::Heart250);
  EXPECT_EQ(Contract::GetContract(nullptr, 80), nullptr);
  EXPECT_EQ(Contract::Pass->ToString(), "Contract{suit=, points=0, pass=True, coinche=False, surcoinche=False}");
  EXPECT_EQ(Contract::Club160->ToString(), "Contract{suit=C, points=160, pass=False, coinche=False, surcoinche=False}");
}

TEST(Dealing, PacketsGoRoundFromTheSeatAfterTheOpener) {
  const auto stack = [](Table& table) {
    table.Rig(2);
    table.Model().GetAndUpdateOpenPlayer();
    table.Model().Deque().AddCards(Cards::NewDeck());
  };
  Table coinche(GameVariant::Coinche);
  stack(coinche);
  CoincheCardDispenser().DistributeAllCards(coinche.server->Game(), static_cast<ACoincheModel&>(coinche.Model()));
  EXPECT_EQ(Text(coinche.Seat(1).Cards()), "AH KH QH 10D 9D 10C 9C 8C");
  EXPECT_EQ(Text(coinche.Seat(0).Cards()), "KD QD JD QC JC 9S 8S 7S");

  Table zedivi(GameVariant::Zedivi);
  stack(zedivi);
  auto& model = static_cast<AZediviModel&>(zedivi.Model());
  ZediviCardDispenser().DistributeFirstCardAndTrump(zedivi.server->Game(), model);
  // Packets of three and two use up twenty cards, which leaves 10C to be turned up. Seat 2 is the
  // taker and gets it, so it draws only AS and KS afterwards, where seat 1 draws three cards.
  EXPECT_EQ(zedivi.Last<protocol::DistributeCards1>()->Trump, Card::C10->ByteValue);
  ZediviCardDispenser().DistributeRestOfCards(zedivi.server->Game(), model);
  EXPECT_EQ(Text(zedivi.Seat(1).Cards()), "AH KH QH 10D 9D 9C 8C 7C");
  EXPECT_EQ(Text(zedivi.Seat(2).Cards()), "JH 10H 9H 8D 7D AS KS 10C");
}

TEST(PlayableCards, FollowTrumpAndOvertrump) {
  const struct {
    const char *why, *table, *hand, *playable;
  } cases[] = {
      {"the leader is free", "", "7H AS", "7H AS"},
      {"follow, high or low", "KH", "7H AS AH", "7H AH"},
      {"any trump when none is higher", "JS", "9S 10S AH", "9S 10S"},
      {"go above even the partner's trump", "QS KS 7S", "AS 8S", "AS"},
      {"no need to trump the partner", "AH 7H", "7S 8D", "7S 8D"},
      {"overtrump", "AH 9S", "JS 7S 8D", "JS"},
      {"undertrump", "AH 9S", "7S 8S 8D", "7S 8S"},
      {"trump before the partner has played", "AH", "7S 8D", "7S"},
      {"discard without trumps", "AH", "7C 8D", "7C 8D"},
  };
  for (const auto& c : cases) {
    const CardList table = Hand(c.table);
    // The partner's card lies two places before the seat to play. In "AH 9S" it is AH, but 9S has
    // trumped it, so the hand must go above 9S if it can.
    const Card* partner = table.size() >= 2 ? table[table.size() - 2] : nullptr;
    EXPECT_EQ(Text(PlayableCardController::GetPlayableCards(Hand(c.hand), table, partner, CardSuit::Spade)), c.playable)
        << c.why;
  }
}

constexpr int kNobody = -1;

/// Seat 1 took, so its team's score is the second.
void EndRound(Table& table, int takersTricks, int takersPoints, int holder) {
  for (int trick = 0; trick < 8; ++trick) table.Model().Team(trick < takersTricks ? 1 : 0).AddWonTrick();
  table.Model().Team(1).AddToCurrentScore(takersPoints);
  table.Model().Team(0).AddToCurrentScore(162 - takersPoints);
  if (holder != kNobody) table.GiveKingAndQueen(holder);
}

TEST(Scores, ZediviRounds) {
  const struct {
    int tricks, points, holder, takers, defenders;
    bool success, capot;
  } cases[] = {
      {4, 81, kNobody, 0, 162, false, false}, {4, 82, kNobody, 82, 80, true, false}, {4, 70, 3, 0, 182, false, false},
      {4, 100, 3, 120, 62, true, false},      {4, 100, 0, 100, 82, true, false},     {8, 162, 1, 272, 0, true, true},
      {7, 162, kNobody, 162, 0, true, false}, {0, 0, 1, 0, 272, false, true},
  };
  // The trump king and queen add 20 to their holder's side before the sides are compared: 70 + 20
  // = 90 loses to 92, and the defenders take all 182. A capot takes all eight tricks and counts
  // 252 instead of 162, so it makes 272 with the 20.
  for (const auto& c : cases) {
    Table table(GameVariant::Zedivi);
    table.Rig(1);
    EndRound(table, c.tricks, c.points, c.holder);
    const GameScore score = ZediviScoreController::ComputeGameScore(static_cast<AZediviModel&>(table.Model()));
    EXPECT_EQ(std::tuple(score.ScoreTeam2(), score.ScoreTeam1(), score.Success, score.Capot),
              std::tuple(c.takers, c.defenders, c.success, c.capot));
  }
}

TEST(Scores, CoincheRounds) {
  const struct {
    int contract, multiplier, tricks, points, holder, takers, defenders;
  } cases[] = {
      {100, 1, 5, 110, kNobody, 210, 52}, {100, 1, 5, 90, 1, 20, 262},       {100, 2, 5, 110, 0, 310, 20},
      {100, 2, 5, 90, kNobody, 0, 362},   {100, 3, 5, 110, kNobody, 410, 0}, {100, 3, 5, 90, kNobody, 0, 462},
      {80, 1, 4, 80, kNobody, 160, 82},   {80, 1, 8, 162, kNobody, 332, 0},  {250, 1, 8, 162, kNobody, 502, 0},
      {250, 1, 7, 150, kNobody, 0, 412},  {80, 2, 0, 0, kNobody, 0, 412},
  };
  // Here the 20 doesn't help to reach the contract: 90 + 20 still fails 100, and the holder keeps
  // the 20. The winners add contract times multiplier, as in 110 + 2 * 100 = 310, and a doubled
  // contract leaves the losers no trick points.
  for (const auto& c : cases) {
    Table table(GameVariant::Coinche);
    table.Rig(1);
    auto& model = static_cast<ACoincheModel&>(table.Model());
    model.SetContract(table.Seat<ICoinchePlayer>(1), CardSuit::Spade, c.contract);
    // Seat 2 defends and seat 3 is the taker's partner, so a multiplier of 3 is made of both
    // calls.
    if (c.multiplier > 1) model.Coinche(table.Seat<ICoinchePlayer>(2));
    if (c.multiplier > 2) model.Surcoinche(table.Seat<ICoinchePlayer>(3));
    EndRound(table, c.tricks, c.points, c.holder);
    const GameScore score = CoincheScoreController::ComputeGameScore(model);
    EXPECT_EQ(std::pair(score.ScoreTeam2(), score.ScoreTeam1()), std::pair(c.takers, c.defenders));
  }
}

}  // namespace
}  // namespace zedivi::localserver
