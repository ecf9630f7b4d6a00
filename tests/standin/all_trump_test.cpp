/*
 * Checks the all-trump dealer by playing a whole game against random players, and the search for
 * declarations on fixed hands. The game runs on a queue: the dealer's callback adds letters, and
 * the loop takes them one by one, translates them for the referee and the players, and hands the
 * answers back to the dealer, which may queue more.
 */
#include <gmock/gmock.h>

#include <deque>

#include "localserver/referee.h"
#include "protocol/messages/alltrump.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"
#include "selfplay/random_player.h"
#include "standin/zones/declarations.h"

namespace zedivi::standin {
namespace {

using namespace protocol;

// Turns the all-trump bids, contract and end of round into their coinche counterparts, which the
// referee and the players are given here. The declaration fields of the round's end are dropped,
// and other messages pass unchanged.
FromServerPtr AsCoinche(FromServerPtr message) {
  if (const auto* bid = message->As<alltrump::PlayerSelectedContractNotification>()) {
    return MakeMessage<coinche::PlayerSelectedContractNotification>(bid->PlayerId, bid->ContractSuit, bid->Points);
  }
  if (const auto* last = message->As<alltrump::SelectedContractNotification>()) {
    return MakeMessage<coinche::SelectedContractNotification>(last->PlayerId, last->ContractSuit, last->Points,
                                                              last->Coinche, last->Surcoinche);
  }
  if (const auto* over = message->As<RoundOverWithDeclarationNotification>()) {
    return MakeMessage<RoundOverNotification>(over->Success, over->Capot, over->ScoreTeam1, over->ScoreTeam2);
  }
  return message;
}

TEST(AllTrumpDealer, InASuitAndWithNothingDeclaredItPlaysCoinche) {
  constexpr int kTarget = 20000;
  const TableScenario scenario;
  std::deque<Letter> letters;
  const auto dealer = MakeAllTrumpDealer(scenario, {kTarget, 1, [&](Letter letter) { letters.push_back(letter); }});
  std::deque<selfplay::RandomPlayer> players;
  for (int seat = 0; seat < kSeats; ++seat) players.emplace_back(seat, seat);
  localserver::Referee referee;
  coinche::JoinGameAnswer room;
  room.PointsByHand = kTarget;
  referee.Hear(room);

  // The front letter is removed only after all seats have answered, so new letters line up behind
  // it. The loop ends when no answer brings another.
  for (dealer->Start(); !letters.empty(); letters.pop_front()) {
    const FromServerPtr message = AsCoinche(letters.front().message);
    if (letters.front().seat <= 0) referee.Hear(*message);
    for (int seat = 0; seat < kSeats; ++seat) {
      ToServerPtr answer = players[seat].Answer(*message);
      // A bid goes the other way: the player answers in coinche's form and the dealer is given its
      // own.
      if (const auto* bid = answer ? answer->As<coinche::SelectContract>() : nullptr) {
        answer = MakeMessage<alltrump::SelectContract>(bid->Suit, bid->Points);
      }
      if (answer) dealer->Hear(seat, *answer);
    }
  }
  EXPECT_EQ(referee.games, 1);
  // The high target makes the game long enough for each of these outcomes to turn up at least
  // once.
  for (const char* outcome : {"made", "failed", "pair", "coinched", "surcoinched"}) {
    EXPECT_GT(referee.seen[outcome], 0) << outcome;
  }
}

TEST(AllTrumpDealer, ACardCountsInOneDeclarationOnly) {
  const std::pair<Bytes, std::vector<int>> cases[] = {
      {{0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18}, {100, 20}},
      {{0x15, 0x25, 0x35, 0x45, 0x14, 0x16, 0x26, 0x27}, {200}},
      {{0x12, 0x22, 0x32, 0x42, 0x11, 0x13, 0x14, 0x48}, {50}},
      {{0x17, 0x18, 0x21, 0x22, 0x24, 0x25, 0x38, 0x41}, {}},
  };
  for (const auto& [hand, expected] : cases) {
    std::vector<int> points;
    // The points are kept in the order found, so the first hand must give 100 before 20.
    for (const DeclarationItem& item : FindDeclarations(hand)) points.push_back(item.Points);
    EXPECT_EQ(points, expected);
  }
}

}  // namespace
}  // namespace zedivi::standin
