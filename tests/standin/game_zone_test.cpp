/*
 * Plays games at the local server's tables and checks messages, chips and counted games. A Visitor
 * connects to a lobby or a table and records what it hears, and Wait runs until the asked
 * occurrence of a message has come. Command changes how the server behaves, and me and world show
 * the accounts behind the messages. A referee can replay a visitor's recording to judge the deals
 * by the rules.
 */
#include "localserver/referee.h"
#include "protocol/messages/alltrump.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"
#include "standin/zones/declarations.h"
#include "standin/zones_test.h"

namespace zedivi::standin {
namespace {

using namespace protocol;
using enum net::LocalMessageID;
using testing::ElementsAre;

struct GameZone : ZonesTest {
  // Only sends the request to start. The game goes on as time runs, so a test has to wait for the
  // message it needs.
  Visitor& StartAt(int roomConfigId) {
    Visitor& table = SitDown(roomConfigId);
    table.Send<StartGameRequest>(table.room);
    return table;
  }

  /// Checks all but the statistics, which the referee expects of an offline table.
  static int RefereedDeals(const Visitor& table) {
    // A new referee hears the recording from its first message, so the count covers all deals of
    // that visit.
    localserver::Referee referee;
    for (const FromServerPtr& message : table.heard) {
      if (!message->As<EndGameStatsNotification>()) referee.Hear(*message);
    }
    return referee.deals;
  }

  // Each call opens a new visit to the lobby, so an answer to an earlier question cannot be taken
  // for this one.
  Visitor& AskForGame() {
    Visitor& lobby = Visit("lobby", me);
    lobby.Send<AskForOnGoingGame>(lobby.channels["GameLobby"]);
    return lobby;
  }
};

TEST_F(GameZone, ADealIsPlayedByTheRulesEvenWhenItArrivesAByteAtATime) {
  Command("trickle game always");
  Visitor& table = StartAt(101);
  Wait<RoundOverNotification>(table);
  EXPECT_EQ(RefereedDeals(table), 1);
  std::vector<std::string> opening = table.RoomNames();
  // Only the opening is compared. Had fewer messages come, resize would add empty names and the
  // comparison would fail.
  opening.resize(10);
  EXPECT_THAT(opening, ElementsAre("JoinGameAnswer", "CanStartGameNotification", "PlayerIn", "RoomStatus", "StartChat",
                                   "NewNpcNotification", "StartingGame", "StartGame", "UpdateOpenPlayerNotification",
                                   "DistributeCards1"));
}

TEST_F(GameZone, AWholeGameTakesTheStakesPaysTheWinnersAndOffersAnother) {
  Command("table points 400");
  // Both rooms take a stake of 1000 and are played one after the other, so the balances are read
  // afresh for each.
  for (const int config : {102, 202}) {
    const int before = me.chips, games = me.games, guestBefore = world.Find(1001)->chips;
    Visitor& table = StartAt(config);
    Wait<StartingGame>(table);
    EXPECT_EQ(me.chips, before - 1000);

    // No pause may run into its ten seconds' patience.
    for (size_t heard = 0; table.All<ResetGameNotification>().empty(); heard = table.heard.size()) {
      // Each turn of the loop needs at least one new message within two seconds; on failure the
      // last one heard is shown.
      ASSERT_TRUE(RunUntil([&] { return table.heard.size() > heard; }, 2s)) << table.RoomNames().back();
    }
    EXPECT_GT(RefereedDeals(table), 0);
    const bool won = Wait<GameOverNotification>(table).Success;
    const auto& stats = Wait<EndGameStatsNotification>(table);
    ASSERT_EQ(stats.UserEndGameItems.size(), 3u);
    EXPECT_EQ(stats.NpcEndGameItems.at(0).PlayerIndex, 3);
    EXPECT_EQ(stats.UserEndGameItems[0].UserId, me.Uid());
    // A win pays 1800, which after the stake of 1000 leaves 800 more than before. Guest 1001 plays
    // for the other side, so its balance moves the opposite way.
    EXPECT_EQ(stats.UserEndGameItems[0].ChipsEarned, won ? 1800 : 0);
    EXPECT_EQ(me.chips, before + (won ? 800 : -1000));
    EXPECT_EQ(world.Find(1001)->chips, guestBefore + (won ? -1000 : 800));
    EXPECT_EQ(me.games, games + 1);

    Wait<CanStartGameNotification>(table, 2);
    table.Send<StartGameRequest>(table.room);
    Wait<StartingGame>(table, 2);
    // Leaving the second game on purpose counts it as played, and it is not offered again as a
    // game going on.
    table.Send<ExitRequest>(table.room);
    ASSERT_TRUE(RunUntil([&] { return table.events.back() == DISCONNECT; }, 1s));
    EXPECT_EQ(me.games, games + 2);
    Wait<NoOnGoingGameAnswer>(AskForGame());
  }
}

TEST_F(GameZone, ARoomWaitsForASlowClientButNotForEver) {
  Visitor& table = StartAt(101);
  table.messenger.RaiseCanDequeue();
  // After 9 seconds the room is still waiting behind StartingGame. After 11 it has passed its ten
  // seconds and gone on to ask for the trump.
  RunFor(9s);
  EXPECT_TRUE(table.messenger.QueuedMessages().back()->As<StartingGame>());
  RunFor(2s);
  EXPECT_TRUE(table.messenger.QueuedMessages().back()->As<AskForTrumpRequest>());
}

TEST_F(GameZone, TheStartTheStatisticsAndTheResetCanBeRefused) {
  // One point is enough to end the game, so the statistics and the reset come after a single deal.
  for (const char* line : {"table points 1", "error start 1600", "error stats 0", "error reset 1205"}) Command(line);
  Visitor& table = StartAt(201);
  EXPECT_EQ(Wait<StartGameKO>(table).ErrorCode, 1600);
  // A refused start must not take the stake. The second request is accepted, so the refusal holds
  // for one request only.
  EXPECT_EQ(me.chips, 5000);
  table.Send<StartGameRequest>(table.room);
  Wait<EndGameStatsErrorNotification>(table);
  EXPECT_EQ(Wait<ResetGameKONotification>(table).ErrorCode, 1205);
}

TEST_F(GameZone, TheComputerAnswersForAnIdlePlayerWhoThenCannotPayAgain) {
  // The 100 chips just cover this room's stake, so the first game can begin. A turn lasts one
  // second, which keeps the wait for the idle seat short.
  for (const char* line : {"table points 1", "table turnSeconds 1", "table seat 3", "player chips 100"}) Command(line);
  Visitor& table = StartAt(101);
  table.plays = false;
  Wait<StartingGame>(table);
  EXPECT_EQ(table.seat, 3);
  // A deal has 32 cards, so this is reached only if the idle seat's cards are played as well.
  Wait<PlayedCardNotification>(table, 32);
  // Whatever the game pays is spent before the room is reset.
  table.script = [this](const IFromServerMessage&) {
    me.chips = 0;
    return nullptr;
  };
  EXPECT_EQ(Wait<ResetGameKONotification>(table).ErrorCode, 340);
}

TEST_F(GameZone, APlayerWhoDropsOutIsSentTheScoresAndTheDealSoFar) {
  Visitor& first = StartAt(201);
  // A whole deal and six cards more, so there is both a finished score and an unfinished deal to
  // send again.
  Wait<PlayedCardNotification>(first, 32 + 6);
  // Slow players keep the deal from running on while nobody is connected; the speed is restored
  // once the player is back.
  Command("table thinkSeconds 2");
  first.messenger.Disconnect();
  first.messenger.FlushMessages();
  const auto& offer = Wait<YesOnGoingGameAnswer>(AskForGame());
  Visitor& second = Visit("game", me);
  second.Send<ReJoinRoomRequest>(second.channels["GameServerLobby"], offer.GameRoomConfigId, offer.RoomId);
  Command("table thinkSeconds 0.05");
  Wait<RoundOverNotification>(second, 2);

  std::vector<std::string> opening = second.RoomNames();
  // After the usual start comes the finished round and then the current deal, whose cards arrive
  // in DistributeCards and not in DistributeCards1.
  opening.resize(13);
  EXPECT_THAT(opening,
              ElementsAre("JoinGameAnswer", "WaitForPlayerNotification", "PlayerIn", "RoomStatus", "StartChat",
                          "NewNpcNotification", "StartingGame", "StartGame", "RoundOverNotification",
                          "NewRoundNotification", "StartGame", "UpdateOpenPlayerNotification", "DistributeCards"));
  EXPECT_EQ(Wait<RoundOverNotification>(second).ToString(), Wait<RoundOverNotification>(first).ToString());
  const Bytes hand = first.All<DistributeCards>().back()->Cards;
  EXPECT_EQ(Wait<DistributeCards>(second).Cards, hand);
  Bytes played;
  // The cards played before the return have to be sent again, since only with them do those of
  // seat 0 make up the whole hand.
  for (const auto* card : second.All<PlayedCardNotification>()) {
    if (card->PlayerId == 0) played.push_back(card->Card);
  }
  EXPECT_THAT(played, testing::UnorderedElementsAreArray(hand));
  // The stake of 100 was taken once from 5000; coming back does not cost another.
  EXPECT_EQ(me.chips, 4900);
}

TEST_F(GameZone, AnAbsentPlayerMayDeclineTheGameOrFindItsResultPending) {
  Command("ongoing 101");
  Visitor& lobby = AskForGame();
  lobby.Send<OnGoingGameProposalResponse>(lobby.channels["GameLobby"], Wait<YesOnGoingGameAnswer>(lobby).GamePlayUUID,
                                          false);
  Wait<NoOnGoingGameAnswer>(AskForGame());
  // Declining counts the game, keeps its stake of 100 and leaves no result to be shown later.
  EXPECT_EQ(std::tuple(me.games, me.chips, me.pendingResult.IsNull()), std::tuple(1, 4900, true));

  for (const int config : {101, 201, 601}) {
    // Cleared so that the wait below cannot be met by the result of the previous room.
    me.pendingResult = {};
    Command(fmt::format("ongoing {}", config));
    const auto& offer = Wait<YesOnGoingGameAnswer>(AskForGame());
    Command("hurry");
    ASSERT_TRUE(RunUntil([&] { return !me.pendingResult.IsNull(); }, 5s));
    const Json& teams = me.pendingResult["t"];
    EXPECT_EQ(teams[0]["p"][1]["pid"].AsText(), "1005");
    EXPECT_TRUE(teams[1]["p"][1]["ai"].AsBool());
    // The first team has gs at 1 exactly when its s is the higher of the two.
    EXPECT_EQ(teams[0]["gs"].ToInt() == 1, teams[0]["s"].ToInt() > teams[1]["s"].ToInt());
    Visitor& late = Visit("game", me);
    late.Send<ReJoinRoomRequest>(late.channels["GameServerLobby"], config, offer.RoomId);
    // The offer was good when it was made, but the game has ended since, so the room can no longer
    // be joined.
    EXPECT_EQ(Wait<ReJoinRoomKO>(late).ErrorCode, 1204);
  }
  // Games whose result is still pending are not counted, so only the declined one shows.
  EXPECT_EQ(me.games, 1);
}

TEST_F(GameZone, AGuestChatsIsReplacedByARobotAndComesBack) {
  Visitor& table = StartAt(101);
  Wait<PlayedCardNotification>(table);
  Command("say 2 104");
  Command("say 1 well played");
  EXPECT_EQ(Wait<PredefinedUserMessageNotification>(table).Uid, "1005");
  EXPECT_EQ(Wait<UserMessageNotification>(table).Msg, "well played");
  Command("leave 1");
  EXPECT_EQ(Wait<PlayerOut>(table).Uid, "1001");
  // The second such message is meant, as the opening already announced one robot. The same goes
  // for PlayerIn below.
  EXPECT_EQ(Wait<NewNpcNotification>(table, 2).PlayerId, 1);
  Wait<TrickOverNotification>(table, 3);
  Command("return 1");
  EXPECT_EQ(Wait<PlayerIn>(table, 2).Uid, "1001");
  Wait<RoundOverNotification>(table);
  // The deal must stay valid for the referee although seat 1 changed hands twice during it.
  EXPECT_EQ(RefereedDeals(table), 1);
}

TEST_F(GameZone, AllTrumpDealsAreSettledAsScriptedAndAreWorth162) {
  // The colour is the contract to bid, and the last field is what the first team must be given for
  // its declarations; the second team gets 0 in each case.
  struct Case {
    std::string script;
    uint8_t colour;
    const char* settlement;
    int declared;
  };
  Command("table points 1");
  for (const Case& each : {Case{"validated", 80, "DeclarationSettlementNotification", 50},
                           Case{"draw", 96, "DeclarationSettlementDrawNotification", 0},
                           Case{"cancelled", 32, "DeclarationSettlementCancelledNotification", 0},
                           Case{"none", 80, "DeclarationSettlementNoDeclarationNotification", 0}}) {
    SCOPED_TRACE(each.script);
    Command(fmt::format("declarations {}", each.script));
    Visitor& table = StartAt(601);
    // Seat 0 bids 90 in the case's colour and declares before its first card. It captures the case
    // and the table by reference, which holds because the wait for the reset ends each turn of the
    // loop.
    table.script = [&](const IFromServerMessage& message) -> ToServerPtr {
      if (AskedSeat(message) != 0) return nullptr;
      if (message.As<AskForContractRequest>()) return MakeMessage<alltrump::SelectContract>(each.colour, 90);
      // The offer follows the question, so the first card is played only after declaring.
      if (table.All<PlayedCardNotification>().empty()) table.Send<Declare>(table.room);
      return nullptr;
    };
    const auto& result = Wait<RoundOverWithDeclarationNotification>(table, 1, 9s);
    EXPECT_EQ(Wait<alltrump::SelectedContractNotification>(table).ContractSuit, each.colour);
    EXPECT_THAT(table.RoomNames(), testing::Contains(each.settlement));
    // The offer to declare comes once, or not at all when the script is none.
    EXPECT_EQ(table.All<AskForPlayCardOrDeclareRequest>().size(), each.script != "none");
    // The card points add up to 162 with or without declarations, and the contract of 90 is judged
    // on them alone: the 50 declared do not help to reach it.
    EXPECT_EQ(result.RoundPointsTeam1 + result.RoundPointsTeam2, 162);
    EXPECT_EQ(result.Success, result.RoundPointsTeam1 >= 90);
    EXPECT_EQ(std::pair(result.DeclarationPointsTeam1, result.DeclarationPointsTeam2), std::pair(each.declared, 0));
    std::set<uint8_t> cards;
    for (const auto* played : table.All<PlayedCardNotification>()) cards.insert(played->Card);
    // Collected in a set, 32 different cards show that none was played in place of another.
    EXPECT_EQ(cards.size(), 32u);
    Wait<ResetGameNotification>(table);
  }
}

}  // namespace
}  // namespace zedivi::standin
