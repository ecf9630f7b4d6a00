/*
 * Plays offline games through the screen, as a player would, and compares what shows with the
 * messages recorded from the game. A test opens a table with a points target, then taps or lets
 * the table player act until a node, a message or a condition turns up. The record of messages
 * grows until it is forgotten, so a test that counts messages either forgets them first or takes a
 * count beforehand. Passing through auctions and checking the next deal are shared by the Zedivi
 * and the Coinche tests.
 */
#include "engine/canvas/text.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/localization/localize.h"
#include "game/game_logic_script.h"
#include "game/numbers.h"
#include "journeys/table_journey.h"
#include "protocol/messages/game.h"
#include "table/score/score_panel.h"

namespace zedivi {
namespace {

using drive::TablePlayer;
using testing::IsEmpty;
using testing::SizeIs;
// Looked up by its English text, so the test that waits for it keeps the default locale.
constexpr char kLeaveQuestion[] = "Leave the table? The game will count as lost.";

class OfflineTable : public TableJourney {
 protected:
  // Reaches the script itself, because a hidden panel can't be read through the player. The
  // reference is good only while the present scene lives.
  static table::ScorePanelScript& ScorePanel() {
    return *Scenes().Root()->GetAllInChildren<table::ScorePanelScript>().at(0);
  }
  // The target has to be in the launch configuration before the start: Zedivi with 170 gives
  // "OfflineZediviPoints=170". Assignments that a caller puts in the options are replaced.
  void Open(const std::string& game, int points, drive::DriveOptions options = {}) {
    options.launch.config.assignments = {fmt::format("Offline{}Points={}", game, points)};
    Start(options);
    SitDown(game);
  }

  // Passes at each question until the condition holds, for at most 500 turns. The condition is
  // evaluated many times over, so it must bear being repeated.
  void PassUntil(const std::string& what, const Function<bool()>& condition) {
    for (int turn = 0; turn < 500 && !condition(); ++turn) {
      table().PlayUntil(what, [&] { return condition() || !TablePlayer::Answers().empty(); });
      // The play may have stopped for the condition with no question open, and waiting for a pass
      // button would then time out.
      if (condition()) return;
      // Alone, or beside the coinche.
      player().WaitUntil("a pass", [&] { return player().CanTap("PassAlone") || player().CanTap("Pass"); });
      player().Tap(player().CanTap("PassAlone") ? "PassAlone" : "Pass");
      // Gives the game a few frames to take the tap before the loop looks for the next question.
      player().Frames(4);
    }
    ASSERT_TRUE(condition()) << what;
  }

  /// Passes until all have, and gives the messages of that deal.
  void PassUntilNobodyTakes(const std::string& answer, size_t passes) {
    // The condition itself moves the game on: when somebody has taken, it plays that deal out and
    // forgets its messages, so the passes are counted from zero in the next deal.
    PassUntil("a deal that nobody takes", [&] {
      if (!Messages("AskForPlayCardRequest").empty() || !Messages("PlayerSelectedContractNotification").empty()) {
        PlayUntilMessage("NewRoundNotification");
        ForgetMessages();
      }
      const auto answers = Messages(answer);
      // A last answer whose Suit doesn't read as a number counts as 0, the same as a pass.
      return answers.size() == passes && answers.back()["Suit"].ToInt().value_or(0) == 0;
    });
  }

  // Call it right after a deal that nobody took, while that deal's messages are still recorded:
  // the token's place and the opener are read before the record is emptied.
  void ExpectNewDeal(int handSize) {
    const Vec2 token = player().Wait("Dealer/Token").WorldPosition();
    const int opener = Number(Messages("UpdateOpenPlayerNotification").back(), "PlayerId");
    ForgetMessages();
    player().WaitUntil("the cards to go back", [&] { return CardsIn("Hand") == 0; });
    Stage("returning");
    player().WaitUntil("a new deal", [&] { return !Messages("UpdateOpenPlayerNotification").empty(); });
    // The opening moves on by one seat and wraps around: after seat 3 comes (3 + 1) % 4 = 0.
    EXPECT_EQ(Number(Messages("UpdateOpenPlayerNotification").front(), "PlayerId"), (opener + 1) % 4);
    player().WaitUntil("a new hand", [&] { return CardsIn("Hand") == handSize; });
    // The nearest two seats' places for the token, the player's and the next one's, are 90 units apart.
    EXPECT_GT((player().Wait("Dealer/Token").WorldPosition() - token).Length(), 60);
    // The table is looked at for rest only once the player is asked something, be it a bid or a
    // card.
    table().PlayUntil("a turn",
                      [] { return !TablePlayer::Answers().empty() || !TablePlayer::PlayableCards().empty(); });
    ExpectAtRest();
  }
};

TEST_F(OfflineTable, AGameOfZedivi) {
  Open("Zedivi", 170);
  ExpectAtRest();
  Stage("start");
  player().Tap("Play");
  player().Wait("TakeOrPass");
  ExpectAtRest();
  Stage("bidding");
  for (const char* seat : {"Player1", "Player2", "Player3"}) EXPECT_THAT(player().Read(seat), testing::Not(IsEmpty()));
  EXPECT_EQ(CardsIn("Hand"), 5);

  player().Tap("Take");
  WaitForOwnCard();
  ExpectAtRest();
  Stage("first-card");
  // The hand of 5 held during the auction is filled up to 8 once the trump is taken.
  EXPECT_EQ(CardsIn("Hand"), 8);
  EXPECT_TRUE(player().Sees("Player0/Body/Trump"));
  EXPECT_THAT(TablePlayer::PlayableCards(), SizeIs(Messages("AskForPlayCardRequest").back()["Cards"].Items().size()));

  PlayUntil("LastTrick");
  WaitForOwnCard();
  ExpectAtRest();
  Stage("last-trick");

  PlayUntil("RoundPopup");
  Seconds shown = GameTime();
  player().Frames(20);
  Stage("round");
  EXPECT_THAT(Messages("TrickOverNotification"), SizeIs(8));
  ExpectTheServersTotals();
  // Each deal's totals stay on the panel under the round's popup, until the game's end cleans the panel and hides it.
  std::string wrong, atTheEnd;
  std::vector<double> shownFor;  // in seconds of game time
  // The first deal's popup is already open here, so only later passes play on to the next one. The
  // bound of 30 deals ends the loop if no result comes.
  for (int deal = 0; deal < 30 && !player().Sees("GameOver"); ++deal) {
    if (deal > 0) {
      PlayUntil("RoundPopup");
      shown = GameTime();
    }
    // The condition doubles as a probe: at each look it compares the panel with the sum of the
    // rounds so far. Rounds of 80 and 90 call for a text that starts with "170/". Only the first
    // mismatch is kept, to be reported after the loop.
    player().WaitUntil("the next deal or the result", [&] {
      int total = 0;
      for (const Json& round : Messages("RoundOverNotification"))
        total += game::MathUtils::Round10(Number(round, "T1"));
      const bool popup = player().Sees("RoundPopup");
      if (!Messages("GameOverNotification").empty()) {
        // Taken at the first look after the game's end. The suffix records that the panel was
        // hidden by then, which the expectation below asks for along with a total back at 0.
        if (atTheEnd.empty())
          atTheEnd = ScorePanel().TeamTotal[0]->GetText() + (ScorePanel().anim->ShownGet() ? "" : " hidden");
      } else if (popup && wrong.empty()) {
        const std::string shown = player().Sees("Total0") ? player().Read("Total0") : "nothing";
        if (!shown.starts_with(fmt::format("{}/", total))) wrong = shown;
      }
      return !popup || player().Sees("GameOver");
    });
    shownFor.push_back((GameTime() - shown).count());
  }
  EXPECT_EQ(wrong, "");
  EXPECT_THAT(atTheEnd, testing::AllOf(testing::StartsWith("0/"), testing::EndsWith(" hidden")));
  // Each round's result holds the messages behind it for its 4 s of game time.
  EXPECT_THAT(shownFor, testing::Each(testing::Ge(3.5))) << "seconds under each round's popup";
  Do("play");
  // The result stays, with the way back to the lobby, once its waits have run out.
  player().RunFor(20s);
  player().Wait("LeaveTable");
  ExpectAtRest();
  Stage("result");
  const int ours = Number(Messages("EndGameStatsNotification").back()["UserEndGameItems"][0], "Score");
  EXPECT_TRUE(player().Sees(fmt::format("Us: {}", ours)));
  EXPECT_TRUE(player().Sees("GameOver"));

  player().Tap("LeaveTable");
  WaitForScene(Const::LevelLobby);
  EXPECT_EQ(Prefs().GetInt("PlayedGames"), 1);
  ExpectAtRest();
}

// The high target leaves room for deals that the others take before one comes that all four let
// go.
TEST_F(OfflineTable, NobodyTakesInZedivi) {
  Open("Zedivi", 5000);
  PassUntil("the second round", [&] { return player().Sees("ChooseTrump"); });
  Stage("second-round");
  // The first round's lets stay in the auction's column, under the second round's.
  std::vector<std::string> lines;
  const Json screen = Do("screen");
  for (const Json& node : screen["nodes"].Items()) {
    if (node["path"].ToText().value_or("").ends_with("/History/Bubble/Text"))
      lines.push_back(node["text"].ToText().value());
  }
  // One line for each of the four seats.
  EXPECT_THAT(lines, testing::SizeIs(4));
  EXPECT_THAT(lines, testing::Each(testing::HasSubstr(Localize("INGAME_LETTING"))));
  PassUntilNobodyTakes("SelectedTrumpNotification", 4);
  ExpectNewDeal(5);
}

TEST_F(OfflineTable, TheGameSceneMakesItsTwoTeams) {
  Open("Coinche", 1000);
  const auto& teams = Scenes().Root()->GetAllInChildren<game::GameLogicScript>().at(0)->Teams;
  EXPECT_EQ(teams[0].Id, 0);
  EXPECT_EQ(teams[1].Id, 1);
}

TEST_F(OfflineTable, NobodyTakesInCoinche) {
  Open("Coinche", 5000);
  PassUntilNobodyTakes("PassedNotification", 4);
  ExpectNewDeal(8);
}

TEST_F(OfflineTable, ABidACoincheAndACapot) {
  Open("Coinche", 50000, {.size = {800, 360}, .locale = "fr_FR"});
  PassUntil("a bid to double", [&] { return player().CanTap("Bids/Answers/Coinche"); });
  Stage("doubling");
  const int standing = Number(Messages("PlayerSelectedContractNotification").back(), "Points");
  // With a standing bid of 100, the buttons 80 to 100 must refuse a tap and 120 to 250 must take
  // one; 110, the bid just above, is left out of the check.
  for (const int points : {80, 90, 100, 110, 120, 130, 140, 150, 160, 250}) {
    if (points != standing + 10) EXPECT_EQ(player().CanTap(fmt::format("Bid{}", points)), points > standing) << points;
  }
  player().Tap("Bids/Answers/Coinche");
  PlayUntilMessage("SelectedContractNotification");
  EXPECT_EQ(Messages("SelectedContractNotification").back()["Coinche"], Json(true));
  player().RunFor(1s);
  Stage("doubled");

  // Each pass goes on to a new round before it bids, so the doubled contract is played out before
  // 160 is bid, and 160 before 250.
  for (const int points : {160, 250}) {
    PlayUntilMessage("NewRoundNotification");
    PlayUntil("Bids");
    player().Tap(fmt::format("Bid{}", points));
    player().Tap("Suit1");
    PlayUntilMessage("SelectedContractNotification");
    const Json contract = Messages("SelectedContractNotification").back();
    EXPECT_EQ(Number(contract, "Points"), points);
    EXPECT_EQ(Number(contract, "Suit"), 32);
  }
  WaitForOwnCard();
  ExpectAtRest();
  Stage("capot");
  PlayUntil("RoundPopup");
  ExpectTheServersTotals();
}

TEST_F(OfflineTable, LeavingInMidDealLeavesNothingForTheNextGame) {
  Open("Zedivi", 5000);
  // Three points at which to leave: while cards are dealt, after a trick, and at the start's
  // notification.
  for (const char* moment : {"DistributeCards1", "TrickOverNotification", "StartGame"}) {
    SCOPED_TRACE(moment);
    PlayUntilMessage(moment);
    player().Frames(20);
    Leave();
    EXPECT_EQ(TimeScale(), 1);
    // Forgotten between the two tables, so that whatever is recorded afterwards can be laid to the
    // new one.
    ForgetMessages();
    SitDown("Zedivi");
    // Nobody taps Play at the new table, so in these 5 s no question, queued message or neighbour
    // may appear; one that did would come from the game just left.
    player().RunFor(5s);
    EXPECT_EQ(net::GameMessenger().CanDequeue(), 0);
    EXPECT_THAT(Messages("AskForTrumpRequest"), IsEmpty());
    EXPECT_FALSE(player().Sees("Player1"));
  }
  PlayUntil("RoundPopup");
  // Four hands of 8 cards make 32. The count is exact because the record was last emptied before
  // this table was joined.
  EXPECT_THAT(Messages("PlayedCardNotification"), SizeIs(32));
  ExpectTheServersTotals();
}

TEST_F(OfflineTable, TheHomePanelLeavesAtOnceBeforeTheFirstDealWhereTheBackKeyAsksAndBothAskFromIt) {
  const auto leaveBy = [&](bool backKey) {
    if (backKey) return player().Back();
    player().Tap("Home");
    player().Tap("Leave");
  };
  Open("Zedivi", 5000);
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "home");
    // The record isn't emptied between passes, so the check is for one request more than before.
    const size_t asked = Messages("ExitRequest").size();
    leaveBy(backKey);
    // With nothing else open the back key asks its own question, whose yes leaves.
    if (backKey) {
      player().Wait(kLeaveQuestion);
      player().Tap("Yes");
    }
    WaitForScene(Const::LevelLobby);
    // Unforced: the server hears that the player leaves.
    EXPECT_THAT(Messages("ExitRequest"), SizeIs(asked + 1));
    // The next pass needs a table to leave, and the last one opened serves the second half of the
    // test.
    SitDown("Zedivi");
  }

  // Offline the start's notification comes with the second deal; the game is under way from the first.
  const size_t left = Messages("ExitRequest").size();
  player().Tap("Play");
  for (const char* moment : {"DistributeCards1", "StartGame"}) {
    PlayUntilMessage(moment);
    for (bool backKey : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", moment, backKey ? "back key" : "home"));
      leaveBy(backKey);
      player().Wait(kLeaveQuestion);
      // Staying, or backing out of the question.
      if (backKey) {
        player().Back();
      } else {
        player().Tap("Stay");
      }
      player().WaitGone(kLeaveQuestion);
      EXPECT_TRUE(player().Sees("Player0"));
    }
  }
  // None of the four refusals, two moments by two ways of leaving, may have told the server that
  // the player left.
  EXPECT_THAT(Messages("ExitRequest"), SizeIs(left));
  Leave();
}

TEST_F(OfflineTable, ANameIsMarkedOnceWhileAComputerStandsIn) {
  Open("Zedivi", 5000);
  PlayUntilMessage("StartGame");
  const std::string name = player().Read("Player0/Body/Plate");
  // Puts a message in the game's own queue, as if the server had sent it, and reads the plate once
  // the queue has been emptied.
  const auto nameAfter = [&](const protocol::FromServerPtr& message) {
    net::GameMessenger().QueuedMessages().push_back(message);
    player().WaitUntil("the message", [] { return net::GameMessenger().QueuedMessages().empty(); });
    return player().Read("Player0/Body/Plate");
  };
  const auto replaced = protocol::MakeMessage<protocol::NewNpcNotification>("", "", 1, 0);
  const auto back = protocol::MakeMessage<protocol::PlayerIn>(MainConfig().GetString("uid"), 0);
  const std::string marked = MainConfig().GetString("DisconnectedNamePrepend") + name;

  // The order matters: a return with no replacement before it changes nothing, a second
  // replacement must not add the prefix again, and the last return has to bring back the bare
  // name.
  EXPECT_EQ(nameAfter(back), name);
  EXPECT_EQ(nameAfter(replaced), marked);
  EXPECT_EQ(nameAfter(replaced), marked);
  EXPECT_EQ(nameAfter(back), name);
}

}  // namespace
}  // namespace zedivi
