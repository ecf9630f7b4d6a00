/*
 * Checks a game from the server's messages alone, with its own account of the rules. Hear collects
 * a deal as it is told: opener, own cards, taker, contract, plays and trick results. When the
 * round is over, JudgeRound replays it, working out legal cards, winners and points, and compares
 * them with what the server said. It has to wait until then because the other hands are known only
 * from the cards they played. The running totals then decide whether a further deal or the end of
 * the game was right.
 */
#include "localserver/referee.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "protocol/messages/coinche.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::localserver {
namespace {

using namespace protocol;

// By the low half of a card's byte: seven, eight, nine, ten, jack, queen, king, ace.
constexpr int kTrumpOrder[] = {0, 1, 2, 7, 5, 8, 3, 4, 6}, kPlainOrder[] = {0, 1, 2, 3, 7, 4, 5, 6, 8};
// Indexed by the low half, as above. Trumps add up to 62 and each plain suit to 30, so a deal has
// 62 + 3 * 30 = 152, and 162 with the ten for the last trick.
constexpr int kTrumpPoints[] = {0, 0, 0, 14, 10, 20, 3, 4, 11}, kPlainPoints[] = {0, 0, 0, 0, 10, 2, 3, 4, 11};
constexpr int kQueen = 6, kKing = 7;

// The high half of a card's byte is its suit and the low half, 1 to 8, its rank. Combining a suit
// with a rank by "or" gives the card again.
uint8_t Suit(uint8_t card) { return card & 0xF0; }
int Rank(uint8_t card) { return card & 0x0F; }

}  // namespace

void Referee::Hear(const IFromServerMessage& message) {
  if (const auto* room = dynamic_cast<const JoinedRoom*>(&message)) {
    coinche_ = message.As<coinche::JoinGameAnswer>();
    target_ = room->PointsByHand;
    // Only joining resets the opener; a further game in the same room goes on round the table.
    nextOpener_ = 0;
  } else if (message.As<StartingGame>()) {
    totals_ = {};
  } else if (const auto* open = message.As<UpdateOpenPlayerNotification>()) {
    EXPECT_EQ(open->PlayerId, nextOpener_++ % 4);
    EXPECT_FALSE(IsOver());
    // A judged round is cleared, so a taker still set here means that a deal was dropped after
    // someone took it. A deal that all passed has none.
    EXPECT_EQ(round_.taker, -1) << "a deal that was taken was not played";
    round_ = {.opener = open->PlayerId};
  } else if (const auto* first = message.As<DistributeCards1>()) {
    round_.ownCards = first->Cards;
    round_.turned = first->Trump;
  } else if (const auto* rest = message.As<DistributeCards2>()) {
    round_.ownCards.insert(round_.ownCards.end(), rest->Cards.begin(), rest->Cards.end());
  } else if (const auto* all = message.As<DistributeCards>()) {
    round_.ownCards = all->Cards;
  } else if (const auto* took = message.As<AcceptedTrumpNotification>(); took && took->Value) {
    // A refusal has no value and changes nothing. In the second phase suit 0 is likewise a pass.
    round_.taker = took->PlayerId;
    round_.trump = Suit(round_.turned);
  } else if (const auto* named = message.As<SelectedTrumpNotification>(); named && named->Suit) {
    round_.taker = named->PlayerId;
    round_.trump = named->Suit;
  } else if (const auto* bid = message.As<coinche::PlayerSelectedContractNotification>()) {
    EXPECT_TRUE(round_.taker < 0 || bid->Points > round_.contract);
    std::tie(round_.taker, round_.trump, round_.contract) = std::tie(bid->PlayerId, bid->Suit, bid->Points);
  } else if (message.As<CoincheNotification>() || message.As<SurcoincheNotification>()) {
    // Starts at 1, so a coinche makes it 2 and a surcoinche 3; the final contract then carries
    // only one of the two flags.
    ++round_.multiplier;
  } else if (const auto* final = message.As<coinche::SelectedContractNotification>()) {
    EXPECT_EQ(std::tuple(final->PlayerId, final->Suit, final->Points, final->Coinche, final->Surcoinche),
              std::tuple(round_.taker, round_.trump, round_.contract, round_.multiplier == 2, round_.multiplier == 3));
  } else if (const auto* ask = message.As<AskForPlayCardRequest>()) {
    // The play is built up in steps: the request brings the seat and the offered cards, an
    // announcement may follow, and the played card completes it.
    pending_ = {ask->PlayerId, 0, ask->Cards, 0};
  } else if (message.As<ZediviNotification>() || message.As<RezediviNotification>()) {
    pending_.announced = message.As<ZediviNotification>() ? 1 : 2;
  } else if (const auto* played = message.As<PlayedCardNotification>()) {
    EXPECT_EQ(played->PlayerId, pending_.seat);
    pending_.card = played->Card;
    round_.plays.push_back(pending_);
  } else if (const auto* trick = message.As<TrickOverNotification>()) {
    round_.winnersAndPoints.emplace_back(trick->PlayerId, trick->Score);
  } else if (const auto* over = message.As<RoundOverNotification>()) {
    JudgeRound(over->Success, over->Capot, {over->T1, over->T2});
    round_ = {};
  } else if (const auto* result = message.As<GameOverNotification>()) {
    EXPECT_TRUE(IsOver());
    // Success is read from the side of team 0, where the referee's own seat 0 sits.
    EXPECT_EQ(result->Success, totals_[0] > totals_[1]);
    ++seen[result->Success ? "won" : "lost"];
  } else if (const auto* stats = message.As<EndGameStatsNotification>()) {
    std::vector<int> seats;
    // Humans are listed before computer players, and together they must cover the four seats in
    // order.
    const auto check = [&](const auto& item) {
      seats.push_back(item.PlayerIndex);
      const int team = item.PlayerIndex % 2;
      EXPECT_EQ(std::tuple(item.TeamId, item.Score, item.Win),
                std::tuple(team, totals_[team], totals_[team] > totals_[1 - team]));
    };
    std::ranges::for_each(stats->UserEndGameItems, check);
    std::ranges::for_each(stats->NpcEndGameItems, check);
    EXPECT_THAT(seats, testing::ElementsAre(0, 1, 2, 3));
    ++games;
  }
}

// A tie is never an end: 1010 against 1010 goes on even though both have reached the target.
bool Referee::IsOver() const { return std::max(totals_[0], totals_[1]) >= target_ && totals_[0] != totals_[1]; }

int Referee::Strength(uint8_t card, uint8_t led) const {
  // Trumps score 11 to 18, the led suit 1 to 8 and a discard 0, so the lowest trump beats the led
  // ace.
  if (Suit(card) == round_.trump) return 10 + kTrumpOrder[Rank(card)];
  return Suit(card) == led ? kPlainOrder[Rank(card)] : 0;
}

std::vector<uint8_t> Referee::Legal(size_t play) const {
  const auto& plays = round_.plays;
  const size_t lead = play - play % 4;
  const uint8_t led = Suit(plays[lead].card);
  // A led card has a strength of at least 1, so the first card of the trick always becomes the
  // master.
  int best = 0, master = -1;
  for (size_t i = lead; i < play; ++i) {
    if (Strength(plays[i].card, led) > best)
      std::tie(best, master) = std::pair(Strength(plays[i].card, led), plays[i].seat);
  }

  std::vector<uint8_t> hand, following, trumps, higherTrumps;
  // The hand at this moment is what the seat plays from here to the end, so the plays of the whole
  // round must be present.
  for (size_t i = play; i < plays.size(); ++i) {
    if (plays[i].seat != plays[play].seat) continue;
    const uint8_t card = plays[i].card;
    hand.push_back(card);
    if (Suit(card) == led) following.push_back(card);
    if (Suit(card) == round_.trump) trumps.push_back(card);
    if (Suit(card) == round_.trump && Strength(card, led) > best) higherTrumps.push_back(card);
  }
  if (play == lead) return hand;
  // With a plain suit led any card of it will do. With trumps led the rule about going higher
  // below still applies.
  if (!following.empty() && led != round_.trump) return following;
  // The partner's lead in the trick frees only a seat that cannot follow. It is no excuse for
  // playing low when trumps were led.
  if (trumps.empty() || (following.empty() && master == (plays[play].seat + 2) % 4)) return hand;
  // With the trump king on the table (14), a hand of queen (13), ten (15) and jack (18) may play
  // the ten or the jack. If none is higher, any trump must do.
  return higherTrumps.empty() ? trumps : higherTrumps;
}

void Referee::JudgeRound(bool success, bool capot, std::array<int, 2> scores) {
  const auto& plays = round_.plays;
  // These stop the judging at once, since the loops below index 32 plays and 8 tricks.
  ASSERT_EQ(plays.size(), 32u);
  ASSERT_EQ(round_.winnersAndPoints.size(), 8u);
  std::map<uint8_t, int> holders;
  for (const Play& play : plays) holders[play.card] = play.seat;
  // Fewer entries than plays would mean that a card was played twice.
  ASSERT_EQ(holders.size(), 32u);
  ASSERT_EQ(round_.ownCards.size(), 8u);
  for (const uint8_t card : round_.ownCards) EXPECT_EQ(holders.at(card), 0);
  // The turned card goes to the taker and must turn up among that seat's plays.
  if (!coinche_) EXPECT_EQ(holders.at(round_.turned), round_.taker);
  const int pairHolder =
      holders.at(round_.trump | kKing) == holders.at(round_.trump | kQueen) ? holders.at(round_.trump | kKing) : -1;

  std::array<int, 2> points{}, tricks{};
  int leader = round_.opener, announcements = 0;
  for (size_t lead = 0; lead < 32; lead += 4) {
    int value = lead == 28 ? 10 : 0;
    const Play* winner = &plays[lead];
    for (size_t i = lead; i < lead + 4; ++i) {
      const Play& play = plays[i];
      const bool trump = Suit(play.card) == round_.trump;
      EXPECT_EQ(play.seat, static_cast<int>(leader + i) % 4);
      const std::vector<uint8_t> legal = Legal(i);
      // The order of the offer does not matter, but the played card must be in it exactly once.
      EXPECT_TRUE(std::ranges::is_permutation(play.offered, legal) && std::ranges::count(legal, play.card) == 1);
      const bool ofPair = pairHolder >= 0 && trump && (Rank(play.card) == kKing || Rank(play.card) == kQueen);
      // The first card of the pair to be played is announced as 1, the second as 2, and other
      // cards not at all.
      EXPECT_EQ(play.announced, ofPair ? ++announcements : 0);
      value += (trump ? kTrumpPoints : kPlainPoints)[Rank(play.card)];
      // Equal strength occurs only between discards at 0, which never beat the led card.
      if (Strength(play.card, Suit(plays[lead].card)) > Strength(winner->card, Suit(plays[lead].card))) winner = &play;
    }
    leader = winner->seat;
    EXPECT_EQ(round_.winnersAndPoints[lead / 4], std::pair(leader, value));
    points[leader % 2] += value;
    ++tricks[leader % 2];
  }
  EXPECT_EQ(points[0] + points[1], 162);

  const int us = round_.taker % 2, them = 1 - us;
  // A contract of 250 is above the 162 points of a deal, so only all eight tricks can make it.
  const bool made = tricks[us] == 8 || points[us] >= round_.contract;
  // Either 8 or 0 tricks for the taker: a sweep by the opponents counts too.
  const bool sweep = tricks[us] % 8 == 0;
  const int stake = coinche_ ? round_.multiplier * round_.contract : 0;
  std::array<int, 2> expected{};
  // A contract of 100 made with 110 points gives 100 + 110 = 210, and the other team keeps its 52.
  // Coinched, it gives 200 + 110 = 310 against nothing. If it fails, the opponents get the stake
  // and 162.
  expected[made ? us : them] = stake + (sweep ? 252 : made ? points[us] : 162);
  if (made && round_.multiplier == 1) expected[them] = points[them];
  // The 20 for the pair stay with the holder's team, except in a failed deal without contracts,
  // where the opponents get them whoever held it.
  if (pairHolder >= 0) expected[made || coinche_ ? pairHolder % 2 : them] += 20;
  EXPECT_EQ(std::tuple(success, capot, scores), std::tuple(made, sweep, expected));

  // Each deal is rounded to tens before it is added: 162 counts as 160 and 252 as 250. The
  // server's own scores are used, so one wrong deal does not upset the later checks.
  for (const int team : {0, 1}) totals_[team] += (scores[team] + 5) / 10 * 10;
  ++deals;
  ++seen[made ? "made" : "failed"];
  if (sweep) ++seen["capot"];
  if (pairHolder >= 0) ++seen["pair"];
  if (round_.multiplier > 1) ++seen[round_.multiplier == 2 ? "coinched" : "surcoinched"];
}

}  // namespace zedivi::localserver
