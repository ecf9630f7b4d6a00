/*
 * Plays forty whole games in each variant with two random players and two computer seats. The loop
 * reads `sent` one message at a time, shows it to the referee and the players, and feeds their
 * answers straight back to the server, which may add more messages. Only when all are read does it
 * run the one scheduled routine.
 */
#include "localserver/referee.h"
#include "localserver/table_test.h"
#include "selfplay/random_player.h"

namespace zedivi::localserver {
namespace {

using namespace protocol;

/// Where the table tells the server that it has caught up.
struct ReadySignal {
  // Keeps counts between calls, so it must see each message exactly once and in order.
  bool IsDueAfter(const IFromServerMessage& message) {
    if (message.As<UpdateOpenPlayerNotification>()) passes = 0;
    // Only the fourth refusal since the opener was named counts; an acceptance isn't counted at
    // all.
    if (const auto* answer = message.As<AcceptedTrumpNotification>()) return !answer->Value && ++passes == 4;
    if (message.As<PlayedCardNotification>()) return ++cards % 4 == 0;
    return message.As<protocol::coinche::SelectedContractNotification>() || message.As<RoundOverNotification>();
  }

  int passes = 0;
  int cards = 0;
};

/// A computer seat's own choice is legal: the seat never has to replace it.
void ExpectLegalChoice(Table& table, GameVariant variant, const AskForPlayCardRequest& question) {
  const auto choice = [](const auto& seat) { return seat.PlayerAI().GetPlayedCard(seat); };
  const Card* card = variant == GameVariant::Coinche ? choice(table.Seat<ICoinchePlayer>(question.PlayerId))
                                                     : choice(table.Seat<IZediviPlayer>(question.PlayerId));
  ASSERT_TRUE(card);
  EXPECT_THAT(question.Cards, testing::Contains(card->ByteValue));
}

class WholeGames : public testing::TestWithParam<GameVariant> {};

TEST_P(WholeGames, TwoHumansAndTwoComputersKeepTheRulesAndNeverWaitForATimeOut) {
  constexpr int kGames = 40;
  Table table(GetParam(), 2, 10s);
  selfplay::RandomPlayer humans[] = {{0, 7}, {1, 8}};
  Referee referee;
  ReadySignal ready;
  table.Start();

  for (size_t next = 0; referee.games < kGames && !HasFailure();) {
    if (next == table.sent.size()) {
      // Drops the time-outs. If the server were waiting for one, no routine would be left and the
      // next check would fail instead of hanging.
      std::erase_if(table.routines, [](const Routine& routine) { return routine.wait == 10s; });
      ASSERT_EQ(table.routines.size(), 1u);
      ASSERT_EQ(table.routines[0].wait, 1s);
      table.RunNextRoutine();
      continue;
    }
    // A copy, because the answers below can make `sent` grow and move its entries.
    const auto [to, message] = table.sent[next++];
    ASSERT_LT(to, 2);
    // The referee follows seat 0, so it mustn't learn what only seat 1 was told.
    if (to != 1) referee.Hear(*message);
    if (const auto* question = message->As<AskForPlayCardRequest>()) ExpectLegalChoice(table, GetParam(), *question);
    for (int seat = 0; seat < 2; ++seat) {
      if (const auto answer = humans[seat].Answer(*message))
        table.server->Game().HandleRequest(*answer, table.users[seat]);
    }
    if (ready.IsDueAfter(*message)) table.Say<ReadyNotification>(0);
    if (message->As<ResetGameNotification>()) table.Start();
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, WholeGames, testing::Values(GameVariant::Zedivi, GameVariant::Coinche));

}  // namespace
}  // namespace zedivi::localserver
