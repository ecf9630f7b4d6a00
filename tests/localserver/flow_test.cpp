/*
 * Plays scripted messages into a server through Table and checks whom it asks next and what it
 * sends. Say delivers a message as a given seat, Asked tells which seat a request went to, and
 * Last finds the latest message of a type or null. The tests follow a game from auction to tricks,
 * scoring and a second start, then turn to joining and to delayed routines. Those routines are
 * queued in the table and run by hand, so no test waits in real time.
 */
#include "localserver/table_test.h"

namespace zedivi::localserver {
namespace {

using namespace protocol;
using protocol::coinche::SelectContract;
using protocol::coinche::SelectedContractNotification;

constexpr uint8_t kHeart = CardSuit::ByteValueHeart;

TEST(ZediviFlow, EightPassesDealAgainAndAnySuitMayBeNamed) {
  Table table(GameVariant::Zedivi);
  table.Start();
  for (int seat = 0; seat < 4; ++seat) {
    ASSERT_EQ(table.Asked<AskForTrumpRequest>(), seat);
    // Neither a suit named in the first phase nor an answer out of turn may count. The request
    // checked at the start of the next pass would otherwise go to the wrong seat.
    table.Say<SelectTrump>(seat, kHeart);
    table.Say<AcceptTrump>((seat + 1) % 4, true);
    table.Say<AcceptTrump>(seat, false);
  }
  for (int seat = 0; seat < 4; ++seat) {
    ASSERT_EQ(table.Asked<AskForSelectTrumpRequest>(), seat);
    // 17 is 0x11, and a bare suit has a zero low half. It is taken as a pass, announced with suit
    // 0.
    table.Say<SelectTrump>(seat, uint8_t{17});
    EXPECT_EQ(table.Last<SelectedTrumpNotification>()->Suit, 0);
  }
  // Dealing again after eight passes is not a new round: the number stays at 1, and only the
  // opener moves on to seat 1.
  EXPECT_FALSE(table.Last<NewRoundNotification>());
  EXPECT_EQ(table.Model().RoundNumber(), 1);

  for (const int seat : {1, 2, 3, 0}) table.Say<AcceptTrump>(seat, false);
  table.Say<SelectTrump>(1, uint8_t{0});
  const uint8_t turned = table.Last<DistributeCards1>()->Trump;
  // The suit that was passed on in the first phase may be named in the second. The taker then gets
  // the turned card as the last of the hand, while the opener, seat 1, still leads.
  table.Say<SelectTrump>(2, uint8_t(turned & CardSuit::Mask));
  EXPECT_EQ(table.Seat(2).Cards().back()->ByteValue, turned);
  EXPECT_EQ(table.Asked<AskForPlayCardRequest>(), 1);
}

TEST(CoincheFlow, ThreePassesAfterTheLastBidEndTheAuction) {
  Table table(GameVariant::Coinche);
  table.Start();
  // Nothing has been bid that could be coinched, and a contract without a suit is void, so seat 0
  // is asked again.
  table.Say<Coinche>(0);
  table.Say<SelectContract>(0, uint8_t{0}, 80);
  ASSERT_EQ(table.Asked<AskForContractRequest>(), 0) << "neither is a bid";
  table.Say<SelectContract>(0, kHeart, 80);
  table.Say<Pass>(1);
  table.Say<Pass>(2);
  // This bid starts the count of passes anew, so seats 1 and 2 must pass a second time. Seats 0
  // and 2, as opponents of the bidder, may also coinche; the partner, seat 1, may only bid.
  table.Say<SelectContract>(3, kHeart, 100);
  ASSERT_EQ(table.Asked<AskForContractOrCoincheRequest>(), 0);
  table.Say<Pass>(0);
  ASSERT_EQ(table.Asked<AskForContractRequest>(), 1);
  table.Say<Pass>(1);
  ASSERT_EQ(table.Asked<AskForContractOrCoincheRequest>(), 2);
  table.Say<Pass>(2);
  const auto* contract = table.Last<SelectedContractNotification>();
  ASSERT_TRUE(contract);
  EXPECT_EQ(std::tuple(contract->PlayerId, contract->Points, contract->Coinche), std::tuple(3, 100, false));
  EXPECT_EQ(table.Asked<AskForPlayCardRequest>(), 0);
}

TEST(CoincheFlow, ACapotCanOnlyBeCoinchedAndThenSurcoinched) {
  Table table(GameVariant::Coinche);
  table.Start();
  table.Say<SelectContract>(0, kHeart, 250);
  // The second 250 does not outbid the first and is ignored. From here only the opponents, 1 and
  // 3, are asked, and after the coinche only the bidder's team, 0 and 2.
  table.Say<SelectContract>(1, kHeart, 250);
  ASSERT_EQ(table.Asked<AskForCoincheRequest>(), 1);
  table.Say<Pass>(1);
  ASSERT_EQ(table.Asked<AskForCoincheRequest>(), 3);
  table.Say<Coinche>(3);
  ASSERT_EQ(table.Asked<AskForSurcoincheRequest>(), 0);
  table.Say<Pass>(0);
  table.Say<Surcoinche>(2);
  const auto* contract = table.Last<SelectedContractNotification>();
  ASSERT_TRUE(contract);
  // The two flags exclude each other: a surcoinched contract no longer reports itself as coinched.
  EXPECT_EQ(std::tuple(contract->PlayerId, contract->Coinche, contract->Surcoinche), std::tuple(0, false, true));
}

TEST(TrickFlow, AForbiddenCardIsReplacedAndNoCardIsIgnored) {
  Table table(GameVariant::Zedivi);
  table.Start();
  table.Say<AcceptTrump>(0, true);
  table.Seat(0).Cards() = Hand("7H");
  table.Seat(1).Cards() = Hand("AD 8H");
  // Byte 0 is no card, and seat 1 is not yet to play, so both messages are dropped.
  table.Say<PlayCard>(0, uint8_t{0});
  table.Say<PlayCard>(1, Card::DA->ByteValue);
  EXPECT_FALSE(table.Last<PlayedCardNotification>());

  // A real card that may not be played is replaced by one that may. Seat 0 does not hold this ace;
  // seat 1 holds the diamond ace but must follow with its only heart, whatever the trumps are.
  table.Say<PlayCard>(0, Card::CA->ByteValue);
  EXPECT_EQ(table.Last<PlayedCardNotification>()->Card, Card::H7->ByteValue);
  table.Say<PlayCard>(1, Card::DA->ByteValue);
  EXPECT_EQ(table.Last<PlayedCardNotification>()->Card, Card::H8->ByteValue);
  EXPECT_EQ(Text(table.Seat(1).Cards()), "AD");
}

/// Seat 0 takes and wins every trick, which is worth 250.
void PlayCapot(Table& table) {
  // The server must have dealt and gone on to the play before hands and trumps are overwritten
  // here. Each seat gets one whole suit, and seat 0 has to get the trumps, or another seat would
  // cut its leads.
  table.Say<AcceptTrump>(0, true);
  table.Rig(0);
  table.Model().NewTrick();
  for (int seat = 0; seat < 4; ++seat)
    table.Seat(seat).Cards() = Cards::OfSuit(Cards::NewDeck(), CardSuit::Values[seat]);
  // Seat 0 wins each trick and leads again, so the turn is simply the card number modulo four.
  // Played cards leave the hand, which makes index 0 the next one.
  for (int card = 0; card < 32; ++card) table.Say<PlayCard>(card % 4, table.Seat(card).Cards()[0]->ByteValue);
}

TEST(GameEnd, ATiePlaysOn) {
  Table table(GameVariant::Zedivi);
  table.Start();
  // 760 + 250 = 1010, level with the other team, so another round is dealt.
  table.Model().Team(0).AddToHandScore(760);
  table.Model().Team(1).AddToHandScore(1010);
  PlayCapot(table);
  EXPECT_EQ(table.Model().Team1().GameScore(), 1010);
  EXPECT_EQ(table.Model().RoundNumber(), 2);
  EXPECT_EQ(table.Asked<AskForTrumpRequest>(), 1);
}

TEST(GameEnd, EachHumanHearsItsOwnResultAndTheRoomPlaysAgain) {
  Table table(GameVariant::Zedivi);
  table.Start();
  // 750 + 250 = 1000, ahead of 990, so seats 0 and 2 are told of success and seats 1 and 3 of
  // defeat.
  table.Model().Team(0).AddToHandScore(750);
  table.Model().Team(1).AddToHandScore(990);
  PlayCapot(table);
  std::vector<std::pair<int, bool>> results;
  for (const auto& [to, message] : table.sent) {
    if (const auto* over = message->As<GameOverNotification>()) results.emplace_back(to, over->Success);
  }
  EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, true}, {3, false}}));

  table.Start();
  EXPECT_EQ(table.Model().Team1().GameScore(), 0);
  EXPECT_EQ(table.Asked<AskForTrumpRequest>(), 1) << "the opener goes on round the table";
}

TEST(Room, EveryJoinAnswerGoesToAll) {
  for (const GameVariant variant : {GameVariant::Zedivi, GameVariant::Coinche}) {
    Table table(variant, 2);
    std::vector<int> to;
    for (const auto& [seat, message] : table.sent) {
      // The variants answer with different classes; the cast to their common base finds both.
      if (dynamic_cast<const JoinedRoom*>(message.get())) to.push_back(seat);
    }
    EXPECT_EQ(to, (std::vector<int>{Table::kEveryone, Table::kEveryone}));
  }
}

TEST(Room, RefusesWhomItCannotSeat) {
  Table full(GameVariant::Zedivi);
  User late("e");
  EXPECT_THROW(full.server->Game().HandleUserIn(late), std::logic_error);

  Table started(GameVariant::Zedivi, 2);
  started.Start();
  EXPECT_EQ(started.Last<NewNpcNotification>()->PlayerId, 3);
  // Computer players hold the free seats once the game has started, so nobody can join any more.
  // Leaving throws as well, but the others are still told.
  EXPECT_THROW(started.server->Game().HandleUserIn(late), std::logic_error);
  EXPECT_THROW(started.server->Game().HandleUserOut(started.users[1]), std::logic_error);
  EXPECT_EQ(started.Last<PlayerOut>()->Uid, "b");

  NpcPool pool({DefaultCharacters()[0]}, started.random);
  pool.Reset();
  pool.GetNpcUser();
  // The pool does not hand out a character twice before the next reset, so with one character the
  // second request fails.
  EXPECT_THROW(pool.GetNpcUser(), std::logic_error);
}

void PassOnTheTurnedCard(Table& table, int opener) {
  for (int i = 0; i < 4; ++i) table.Say<AcceptTrump>((opener + i) % 4, false);
}

TEST(Synchronize, ATimeOutEndsOnlyItsOwnStay) {
  Table table(GameVariant::Zedivi, 4, 10s);
  table.Start();
  PassOnTheTurnedCard(table, 0);
  EXPECT_FALSE(table.Last<AskForSelectTrumpRequest>());
  // This ends the first stay early, but its time-out remains queued. The four passes that follow
  // lead to a new deal and a second stay.
  table.Say<ReadyNotification>(0);
  for (int seat = 0; seat < 4; ++seat) table.Say<SelectTrump>(seat, uint8_t{0});
  PassOnTheTurnedCard(table, 1);

  // The first routine belongs to the stay that is over and must not end the second, whose own ten
  // seconds are still queued behind it.
  table.RunNextRoutine();
  EXPECT_EQ(table.Asked<AskForSelectTrumpRequest>(), -1);
  EXPECT_EQ(table.routines.at(0).wait, 10s);
  table.RunNextRoutine();
  EXPECT_EQ(table.Asked<AskForSelectTrumpRequest>(), 1);
}

TEST(Routines, DoNotOutliveTheirGame) {
  Table paused(GameVariant::Zedivi, 4, 10s);
  paused.Start();
  PassOnTheTurnedCard(paused, 0);
  // A new join replaces the paused game, whose time-out is still queued and must then send
  // nothing.
  paused.Join(1);
  paused.sent.clear();
  paused.RunNextRoutine();
  EXPECT_TRUE(paused.sent.empty());

  Table table(GameVariant::Zedivi, 1);
  for (int game = 0; game < 2; ++game) {
    table.Join(1);
    table.Start();
    table.Say<AcceptTrump>(0, false);
  }
  table.sent.clear();
  // The first routine belongs to the game that the second join replaced. The other runs after the
  // server is destroyed, so it has to notice that its game is gone.
  table.RunNextRoutine();
  table.server.reset();
  table.RunNextRoutine();
  EXPECT_TRUE(table.sent.empty());
}

}  // namespace
}  // namespace zedivi::localserver
