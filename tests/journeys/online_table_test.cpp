#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/localization/localize.h"
#include "game/game_streams.h"
#include "journeys/table_journey.h"
#include "standin/stand_in.h"
#include "standin/world.h"
#include "ui/widgets/spinner.h"

namespace zedivi {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class OnlineTable : public TableJourney {
 protected:
  void SetUp() override {
    Start({.online = true});
    Do("goto lobby");
  }

  void StandIn(const std::string& command) { Do("standin " + command); }
  auto Chips() { return driver->StandIn().Shared<standin::World>().Me().chips; }

  void ExpectPopup(const char* titleKey, const std::string& stage) {
    player().Wait(Localize(titleKey));
    player().Frames(30);
    Stage(stage);
  }

  void ExpectOfflineRestart() {
    player().Tap("PopupNotification");
    WaitForScene(Const::LevelLoading);
    Do("goto lobby");
    EXPECT_FALSE(MainConfig().GetBoolean("OnlineMode"));
    SitDown("Zedivi");
    WaitForOwnCard();
  }
};

TEST_F(OnlineTable, APaidGameOfCoinche) {
  StandIn("table points 1");
  StandIn("table seat 1");
  StandIn("player ratingProposed true");
  // With no offer to link an account, the rating is what follows a win.
  StandIn("startup googleIncentiveReward 0");
  Start();
  Do("goto lobby");
  auto chips = Chips();
  SitDown("Coinche");
  const Json room = Messages("JoinGameAnswer").back();
  const int stake = Number(room, "GameCost");
  const int prize = Number(room["WinRewards"][0], "RewardAmount");
  EXPECT_EQ(player().Read("Player0/Body/Bet"), LocalizeNumber(stake));
  player().RunFor(10s);
  Stage("stakes");

  PlayUntil("Bids");
  ExpectAtRest();
  Stage("timer");
  EXPECT_TRUE(player().Sees("Player0/Body/Timer"));
  EXPECT_FALSE(player().Sees("Player0/Body/Bet"));
  // One figure in each digit, the units first.
  std::string jackpot;
  for (const Text* figure : player().Wait("Jackpot").GetAllInChildren<Text>()) {
    if (figure->IsActiveAndEnabled()) jackpot = figure->GetText() + jackpot;
  }
  EXPECT_EQ(jackpot, std::to_string(prize));

  bool won = false;
  for (int games = 0; games < 12 && !won; ++games) {
    if (games > 0) {
      // The result's countdown leads back to the lobby, where the next game is a new seat.
      WaitForScene(Const::LevelLobby);
      SitDown("Coinche");
    }
    Do("play");
    won = Messages("GameOverNotification").back()["Success"] == Json(true);
    chips += (won ? prize : 0) - stake;
    player().Wait(won ? "FlyingChip" : "TopMenu");
    player().WaitUntil("the new balance", [&] { return player().Read("TopMenu") == LocalizeNumber(chips); }, 3s);
    Stage(won ? "won" : "lost");
  }
  ASSERT_TRUE(won);
  EXPECT_EQ(Chips(), chips);
  EXPECT_FALSE(WasLogged("Animations were interrupted"));

  // The result's countdown leads back by itself.
  WaitForScene(Const::LevelLobby);
  player().Wait("RatePopup");
  player().Wait(LocalizeNumber(chips));
  Stage("lobby");
}

TEST_F(OnlineTable, DeclarationsAreSettledInFourWays) {
  for (const auto& [way, message] : {std::pair<std::string, std::string>{"validated", ""},
                                     {"draw", "Draw"},
                                     {"cancelled", "Cancelled"},
                                     {"none", "NoDeclaration"}}) {
    SCOPED_TRACE(way);
    StandIn("declarations " + way);
    SitDown("AllTrump");
    ForgetMessages();
    WaitForOwnCard();
    player().RunFor(2s);
    EXPECT_EQ(player().Sees("DeclareButton"), way != "none");
    if (way != "none") {
      Stage(way + "-offer");
      player().Tap("DeclareButton");
      player().WaitGone("DeclareButton");
    }
    PlayUntilMessage("DeclarationSettlement" + message + "Notification");
    player().RunFor(1s);
    Stage(way);
    EXPECT_EQ(player().Sees("Settlement"), way != "none");
    PlayUntil("RoundPopup");
    player().Frames(20);
    Stage(way + "-round");
    EXPECT_THAT(Messages("TrickOverNotification"), SizeIs(8));
    Leave();
  }
}

// As on a player's computer: no partner, push or remote configuration kit answers.
TEST_F(OnlineTable, WithTheDesktopKitsAGameIsPlayedOnline) {
  Start({.online = true, .desktopKits = true});
  Do("goto lobby");
  EXPECT_TRUE(MainConfig().GetBoolean("OnlineMode"));
  SitDown("Zedivi");
  WaitForOwnCard();
  PlayUntilMessage("TrickOverNotification");
}

TEST_F(OnlineTable, AServerThatRefusesToConnectLeadsOffline) {
  StandIn("refuse game");
  Do("goto table zedivi");
  ExpectPopup("POPUP_CONNECTION_FAILED_TITLE", "popup");
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("HandleConnectKO")).Times(3));
  ExpectOfflineRestart();
}

TEST_F(OnlineTable, EachRefusalOfASeatLeadsSomewhere) {
  for (const auto& [code, title] :
       {std::pair{"340", "POPUP_NOT_ENOUGH_CHIPS_TITLE"}, {"1205", "POPUP_BAD_ROOM_TITLE"}}) {
    StandIn(fmt::format("error join {}", code));
    Do("goto table zedivi");
    ExpectPopup(title, code);
    player().Tap("PopupNotification");
    WaitForScene(Const::LevelLobby);
  }
  StandIn("error join 1600");
  Do("goto table zedivi");
  ExpectPopup("POPUP_MAINTENANCE_TITLE", "1600");
  ExpectOfflineRestart();
}

// The spinner over everything, shown while a recruitment from a profile waits, goes with the error's popup.
TEST_F(OnlineTable, ARefusedStartTakesAwayTheSpinnerOverEverything) {
  SitDown("Zedivi");
  Scenes().Root()->Context().Resolve<ui::SpinnerScript>(ui::kSpinnerTopMost).ShowSpinner(true);
  ASSERT_TRUE(player().Sees("SpinnerTopMost"));
  StandIn(R"(push game {"dir":"from","area":"Game","name":"StartGameKO","channel":1001,"fields":{"ErrorCode":1205}})");
  ExpectPopup("POPUP_BAD_ROOM_TITLE", "refused start");
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  player().Tap("PopupNotification");
  WaitForScene(Const::LevelLobby);
}

// Closing the error only closes it: the player stays at the table, where a new game may start.
TEST_F(OnlineTable, AGameWithoutItsResultShowsItsErrorAtTheTable) {
  StandIn("table points 1");
  StandIn("error stats 1");
  SitDown("Zedivi");
  PlayUntil(Localize("POPUP_END_GAME_ERROR_TITLE"));
  ExpectPopup("POPUP_END_GAME_ERROR_TITLE", "no result");
  player().Tap("PopupNotification");
  player().RunFor(2s);
  EXPECT_EQ(Scenes().CurrentIndex(), Const::LevelInGame);
}

// The notice may come again while its popup shows: the popup is closed once, and the table is left once.
TEST_F(OnlineTable, AGameEndedWhileAwayIsLeftOnceHoweverOftenTheServerSaysSo) {
  SitDown("Zedivi");
  int quits = 0;
  const Subscription heard =
      Scenes().Root()->Context().Resolve<game::IQuitGameStream>().Subscribe([&quits](Unit) { ++quits; });
  for (int notice = 0; notice < 2; ++notice) {
    StandIn(R"(push game {"dir":"from","area":"Common","name":"ErrorServerMessage","channel":1001,)"
            R"("fields":{"ErrorCode":16001}})");
    player().Frames(10);
  }
  ExpectPopup("POPUP_BACKGROUND_TITLE", "away");
  player().Tap("PopupNotification");
  WaitForScene(Const::LevelLobby);
  EXPECT_EQ(quits, 1);
}

// The room hears of each change of focus while the game's connection is open, before the seat as after it. One that
// comes once the connection has ended is told to nobody, and fails on no socket.
TEST_F(OnlineTable, EachChangeOfFocusOnAnOpenConnectionIsTold) {
  const auto changesOfFocus = [this] {
    ForgetMessages();
    player().Focus(false);
    player().Focus(true);
    player().Frames(2);
    return std::vector{Messages("InGameInactive").size(), Messages("InGameActive").size()};
  };
  // The login's answer is held a while: the connection is open, and no seat comes yet.
  StandIn("stall LogOKResponse 1 2");
  ForgetMessages();
  Do("goto table zedivi");
  player().WaitUntil("the login", [this] { return !Messages("LoginRequest").empty(); });
  EXPECT_THAT(changesOfFocus(), testing::ElementsAre(1, 1));
  player().Wait("StartPopup");
  EXPECT_THAT(changesOfFocus(), testing::ElementsAre(1, 1));

  StandIn("drop game");
  ExpectPopup("POPUP_CONNECTION_LOST_TITLE", "lost");
  TakeErrors();
  EXPECT_THAT(changesOfFocus(), testing::ElementsAre(0, 0));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(OnlineTable, AWarningShowsWhileTheServerIsSilent) {
  SitDown("Zedivi");
  WaitForOwnCard();
  StandIn("stall game");
  ExpectPopup("POPUP_CONNECTION_ISSUE_TITLE", "popup");
  StandIn("clear");
  player().WaitGone(Localize("POPUP_CONNECTION_ISSUE_TITLE"), 5s);
  PlayUntil("RoundPopup");
  Leave();
}

// However long the server stays silent in mid-game, the warning stays and the table can still be left.
TEST_F(OnlineTable, ALastingSilenceKeepsTheWarningAndTheWayOut) {
  SitDown("Zedivi");
  WaitForOwnCard();
  StandIn("stall game");
  ExpectPopup("POPUP_CONNECTION_ISSUE_TITLE", "silence");
  player().RunFor(60s);
  EXPECT_TRUE(player().Sees(Localize("POPUP_CONNECTION_ISSUE_TITLE")));
  EXPECT_FALSE(player().Sees(Localize("POPUP_CONNECTION_LOST_TITLE")));
  player().Tap("PopupNotification");
  Leave();
  StandIn("clear");
}

// A connection that stays open and says nothing, whether its first bytes were nonsense or the server stopped, is
// given up: the table does not wait under its spinner for ever, and the next table is joined.
TEST_F(OnlineTable, AConnectionThatShowsNoLifeIsGivenUp) {
  for (const auto& [fault, clearedAtTheWarning] : {std::pair{"garbage game 1", true}, {"stall game", false}}) {
    Do("goto lobby");
    StandIn(fault);
    Do("goto table zedivi");
    ExpectPopup("POPUP_CONNECTION_ISSUE_TITLE", fault);
    if (clearedAtTheWarning) StandIn("clear");
    player().Wait(Localize("POPUP_CONNECTION_LOST_TITLE"), 30s);
    EXPECT_FALSE(player().Sees(Localize("INGAME_LOADING"))) << fault;
    player().Tap("PopupNotification");
    WaitForScene(Const::LevelLoading);
    StandIn("clear");
    SitDown("Zedivi");
  }
}

// The player who leaves waits for the server to hang up, but not for ever: a table that plays on is left all the same.
TEST_F(OnlineTable, AServerThatNeverHangsUpAfterTheExitRequestStillLetsThePlayerGo) {
  StandIn("table exitIgnored true");
  SitDown("Zedivi");
  WaitForOwnCard();
  Leave();
  EXPECT_EQ(Calls("game/ExitRequest"), 1u);
}

// A server that answers the pings but not a step of the handshake does not keep the player under the spinner: the
// table is given up with its word, and the next one is joined.
TEST_F(OnlineTable, AHandshakeStepLeftUnansweredIsGivenUp) {
  for (const char* step : {"login", "channel", "join"}) {
    SCOPED_TRACE(step);
    Do("goto lobby");
    StandIn(fmt::format("ignore {}", step));
    Do("goto table zedivi");
    player().Wait(Localize("POPUP_CONNECTION_LOST_TITLE"), 60s);
    EXPECT_FALSE(player().Sees(Localize("INGAME_LOADING")));
    player().Tap("PopupNotification");
    WaitForScene(Const::LevelLoading);
    SitDown("Zedivi");
    WaitForOwnCard();
    TakeErrors();
  }
}

TEST_F(OnlineTable, AComputerStandsInForAPlayerWhoIsAway) {
  SitDown("Zedivi");
  WaitForOwnCard();
  const std::string name = player().Read("Player1/Body/Plate");
  StandIn("leave 1");
  player().Wait(MainConfig().GetString("DisconnectedNamePrepend") + name);
  Stage("replaced");
  PlayUntil("LastTrick");
  StandIn("return 1");
  table().PlayUntil("the player's return", [&] { return player().Read("Player1/Body/Plate") == name; });
}

TEST_F(OnlineTable, HiddenFacesShowOnlyOnceTheCountdownHasStartedTheGame) {
  StandIn("table hiddenFaces true");
  StandIn("table startDelay 5");
  SitDown("Coinche");
  player().Wait(Localize("STARTPOPUP_WAIT_BUTTON_HIDDEN_FACES", {{"%count%", "2"}}));
  Stage("masked");
  EXPECT_EQ(player().Read("Player1/Body/Plate"), "West");
  EXPECT_FALSE(player().Sees("Chat"));

  PlayUntil("Bids");
  ExpectAtRest();
  EXPECT_EQ(player().Read("Player1/Body/Plate"), "Camille");
  EXPECT_TRUE(player().CanTap("Chat"));
}

TEST_F(OnlineTable, RejoiningCatchesUp) {
  StandIn("table points 5000");
  StandIn("table seat 2");
  SitDown("Zedivi");
  PlayUntilMessage("RoundOverNotification");
  PlayUntil("LastTrick");
  WaitForOwnCard();

  StandIn("drop game");
  ExpectPopup("POPUP_CONNECTION_LOST_TITLE", "lost");
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Socket")));
  player().Tap("PopupNotification");
  player().Wait(Localize("POPUP_ONGOING_GAME_DESC"));
  ForgetMessages();
  player().Tap("Yes");
  WaitForScene(Const::LevelInGame);
  player().RunFor(4s);
  Stage("catching-up");
  player().WaitUntil("a card to play", [] {
    return net::GameMessenger().QueuedMessages().empty() && !drive::TablePlayer::PlayableCards().empty();
  });
  ExpectAtRest();
  Stage("caught-up");

  EXPECT_THAT(Messages("RoundOverNotification"), testing::Not(IsEmpty()));
  ExpectTheServersTotals();
  const int played = static_cast<int>(Messages("PlayedCardNotification").size());
  EXPECT_EQ(CardsIn("Hand"), 8 - played % 32 / 4);
  EXPECT_EQ(CardsIn("Trick"), played % 4);
  const Json asked = Messages("AskForPlayCardRequest").back();
  for (const Json& card : asked["Cards"].Items()) {
    EXPECT_TRUE(player().Sees(fmt::format("Hand/card_{}", card.ToInt().value())));
  }
  PlayUntil("RoundPopup");
  ExpectTheServersTotals();
}

}  // namespace
}  // namespace zedivi
