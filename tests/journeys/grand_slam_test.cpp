#include <map>

#include "engine/anim/animator.h"
#include "engine/assets/sprite.h"
#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/session/const.h"
#include "foundation/session/persistent_data.h"
#include "journeys/journey.h"
#include "progression/grand_slam/grand_slam_leaderboard.h"
#include "standin/stand_in.h"
#include "standin/world.h"

namespace zedivi {
namespace {

using testing::IsEmpty;

constexpr char kTitle[] = "GrandSlam/Panel/Header/Titles/Title";
constexpr char kSubscribe[] = "GrandSlam/Panel/Content/Participation/Subscribe";
constexpr char kProgression[] = "GrandSlam/Panel/Content/Summary/Progression/Text";

class GrandSlamJourney : public Journey {
 protected:
  void Launch(std::initializer_list<std::string> scenario = {}, drive::DriveOptions options = {}) {
    ReachOnlineLobby(scenario, std::move(options));
  }
  /// Opens the carousel of a variant and taps its Grand Slam room.
  void OpenRoom(const std::string& tile, int variantId) {
    player().Tap(tile);
    const std::string room = "Room" + std::to_string(variantId * 100 + 90) + "/Card/Play";
    player().Tap(room);
    player().WaitUntil("the popup", [&] { return player().CanTap("GrandSlam/Panel/Header/Close"); });
    player().RunFor(1s);
  }
  standin::Account& Me() { return driver->StandIn().Shared<standin::World>().Me(); }
  /// The pro league's badges of the header and of the offer, which wear the player's language.
  void ExpectProLeague(const char* language) {
    const Sprite badge = LoadSprite(std::string("leagues/pro_league_") + language);
    EXPECT_EQ(player().Wait("GrandSlam/Panel/Header/ProLeague").Get<Image>()->GetSprite(), badge);
    EXPECT_EQ(player().Wait("Participation/ProLeague").Get<Image>()->GetSprite(), badge);
  }
};

TEST_F(GrandSlamJourney, EachVariantsRoomOpensItsOfferAndATicketLeadsToTheSummary) {
  Launch({"grandslam on 1 2 6"});
  OpenRoom("ZediviTile", 1);
  Stage("participation");
  EXPECT_EQ(Calls("GetGrandSlamUserGamesStatus"), 1u);
  EXPECT_EQ(Calls("GetGrandSlamInfo"), 1u);
  EXPECT_EQ(player().Read(kTitle), "Zedivi Grand Slam");
  EXPECT_EQ(player().Read(std::string(kSubscribe) + "/Face/Label"), "Ticket: 1,000");
  ExpectProLeague("en");
  // As many winners as the leaderboard lists and rewards.
  EXPECT_TRUE(player().Sees("The best 12 players win a share."));
  EXPECT_FALSE(player().Sees("GrandSlam/Panel/Footer/Leaderboard"));
  ExpectUsable();

  player().Tap(kSubscribe);
  player().WaitUntil("the summary", [&] { return player().Sees(kProgression); });
  player().RunFor(1s);
  Stage("summary");
  EXPECT_EQ(Calls("Subscribe"), 1u);
  EXPECT_EQ(player().Read(kProgression), "0/5");
  EXPECT_EQ(Me().chips, 4000);
  EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), 4000);
  EXPECT_EQ(player().Read("Chips"), LocalizeNumber(4000));
  EXPECT_EQ(MainConfig().GetInt(kGrandSlamGameNumberKey), 1);
  EXPECT_EQ(MainConfig().GetInt(kGrandSlamMaxGameNumberKey), 5);
  EXPECT_TRUE(player().Sees("GrandSlam/Panel/Footer/Leaderboard"));
  player().Tap("GrandSlam/Panel/Header/Close");
  player().WaitGone("GrandSlam/Panel/Header/Close");

  // Every variant of the grand slam has its room; the all-trump one names its bids.
  player().Back();
  player().WaitUntil("the chooser", [&] { return player().CanTap("AllTrumpTile"); });
  OpenRoom("AllTrumpTile", 6);
  Stage("participation-atnt");
  EXPECT_EQ(player().Read(kTitle), "All trump, no trump Grand Slam");
  EXPECT_TRUE(player().Sees("GrandSlam/Panel/Header/Titles/Subtitle/Text"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GrandSlamJourney, AHeldTicketPlaysEvenBelowItsPriceAndJoinsTheRoom) {
  Launch({"grandslam on 1"});
  OpenRoom("ZediviTile", 1);
  player().Tap(kSubscribe);
  player().WaitUntil("the summary", [&] { return player().Sees(kProgression); });
  // The ticket is paid: a balance below its price no longer matters.
  MainConfig().SetInt(PersistentData::NbChipsKey, 10);
  player().Tap("GrandSlam/Panel/Content/Summary/Play");
  player().Wait("Grand Slam, game 1/5");
  player().RunFor(1s);
  Stage("table");
  EXPECT_EQ(Calls("Subscribe"), 1u);
  TakeErrors();
}

TEST_F(GrandSlamJourney, AGamePlayedFillsTheTicketsFirstSlotAndASpentTicketIsRenewed) {
  // One deal wins a game; no offer to link an account comes back with the player.
  Launch({"grandslam on 1", "table points 1", "startup googleIncentiveReward 0"});
  OpenRoom("ZediviTile", 1);
  player().Tap(kSubscribe);
  player().WaitUntil("the summary", [&] { return player().Sees(kProgression); });
  EXPECT_EQ(player().Read(kProgression), "0/5");
  player().Tap("GrandSlam/Panel/Content/Summary/Play");
  player().Wait("Grand Slam, game 1/5");
  Do("play");
  Stage("result");

  // Back from the table, the popup shows the ticket with its first game's score.
  player().Tap("Back to the Grand Slam");
  player().WaitUntil("the summary", [&] { return player().CanTap("GrandSlam/Panel/Header/Close"); });
  player().RunFor(1s);
  Stage("played");
  EXPECT_EQ(Scenes().CurrentIndex(), Const::LevelLobby);
  EXPECT_EQ(player().Read(kProgression), "1/5");
  // A Grand Slam's game pays nothing at the table.
  EXPECT_EQ(Me().chips, 4000);
  const std::string firstScore = player().Read("Summary/Games/Game1/Score");
  EXPECT_THAT(firstScore, testing::EndsWith("pts"));
  EXPECT_EQ(player().Read("Summary/Total/Tile/Score"), firstScore);
  EXPECT_FALSE(player().Sees("Summary/Games/Game2/Score"));

  // The ticket's four other games are played meanwhile: it is spent, and renewed at the renewal's price.
  Do("standin grandslam play 1 4");
  player().Tap("GrandSlam/Panel/Header/Close");
  player().WaitGone("GrandSlam/Panel/Header/Close");
  player().WaitUntil("the chooser", [&] { return player().CanTap("ZediviTile"); });
  player().Tap("ZediviTile");
  player().Tap("Room190/Card/Play");
  // The popup says so over the summary.
  player().Wait("Ticket finished");
  Stage("spent");
  player().Tap("PopupNotification");
  player().WaitGone("Ticket finished");
  EXPECT_EQ(player().Read(kProgression), "Ticket: 800");
  EXPECT_EQ(player().Read("GrandSlam/Panel/Content/Summary/Play/Face/Label"), "New ticket");
  // The new ticket's first game follows at once.
  player().Tap("GrandSlam/Panel/Content/Summary/Play");
  player().Wait("Grand Slam, game 1/5");
  Stage("renewed");
  EXPECT_EQ(Calls("Subscribe"), 2u);
  EXPECT_EQ(Me().chips, 3200);
  EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), 3200);
  EXPECT_EQ(MainConfig().GetInt(kGrandSlamGameNumberKey), 1);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GrandSlamJourney, ARefusedJoinThenAQuitLeavesThePlayerInTheLobby) {
  Launch({"grandslam on 1"});
  OpenRoom("ZediviTile", 1);
  player().Tap(kSubscribe);
  player().WaitUntil("the summary", [&] { return player().Sees(kProgression); });
  player().RunFor(1s);
  Do("standin error assign 1202");
  player().Tap("GrandSlam/Panel/Content/Summary/Play");
  player().Tap("PopupNotification");
  Stage("refused");
  // Closing the popup after the refusal goes back to the lobby, not to a table.
  player().Tap("GrandSlam/Panel/Header/Close");
  player().RunFor(3s);
  EXPECT_EQ(Scenes().CurrentIndex(), Const::LevelLobby);
  EXPECT_TRUE(player().CanTap("Room190/Card/Play"));
  EXPECT_FALSE(player().Sees("Grand Slam, game 1/5"));
  TakeErrors();
}

TEST_F(GrandSlamJourney, ARefusedOrFailedTicketTakesNoChipsAndTheOfferStays) {
  for (const char* fault : {"refused", "fail"}) {
    if (driver) TearDown();
    // Too few chips for the stand-in, not for the client: the server refuses.
    Launch({"grandslam on 1 2"});
    OpenRoom("ZediviTile", 1);
    if (std::string(fault) == "fail") {
      Do("standin fail Subscribe always");
    } else {
      Me().chips = 500;
    }
    const int before = MainConfig().GetInt(PersistentData::NbChipsKey);
    player().Tap(kSubscribe);
    // The ticket's button bounces as it is tapped.
    EXPECT_THAT(DescribeAnimators(), testing::HasSubstr("Subscribe (GrandSlamButtonController): BaseLayer.Clicked"));
    player().RunFor(3s);
    EXPECT_THAT(DescribeAnimators(), testing::HasSubstr("Subscribe (GrandSlamButtonController): BaseLayer.Idle"));
    Stage(std::string("subscribe-") + fault);
    EXPECT_TRUE(player().CanTap(kSubscribe));
    EXPECT_FALSE(player().Sees(kProgression));
    EXPECT_FALSE(player().Sees("SpinnerTopMost"));
    EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), before);
    TakeErrors();
  }
}

TEST_F(GrandSlamJourney, TooFewChipsForTheTicketShowsThePopup) {
  Launch({"grandslam on 1"});
  MainConfig().SetInt(PersistentData::NbChipsKey, 200);
  OpenRoom("ZediviTile", 1);
  player().Tap(kSubscribe);
  player().WaitUntil("the popup", [&] { return player().CanTap("PopupNotification"); });
  Stage("not-enough-chips");
  EXPECT_EQ(Calls("Subscribe"), 0u);
}

TEST_F(GrandSlamJourney, TheInfoButtonOpensTheGrandSlamsHelpPageOverThePopup) {
  drive::DriveOptions options;
  options.launch.config.assignments = {"grandSlamFAQId=leagues"};
  Launch({"grandslam on 1"}, std::move(options));
  OpenRoom("ZediviTile", 1);
  player().Tap("GrandSlam/Panel/Footer/Info");
  EXPECT_THAT(driver->GetHost().openedUrls, testing::ElementsAre("https://zedivi.example/en/help/leagues"));
  // Back from the help, the offer is where the player left it.
  player().RunFor(1s);
  EXPECT_TRUE(player().CanTap(kSubscribe));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GrandSlamJourney, ALockedRoomSaysWhatUnlocksItAndOpensNothing) {
  Launch({"grandslam on 1", "grandslam lock 10"});
  player().Tap("ZediviTile");
  player().Tap("Room190/Card/Play");
  player().Wait("Play 10 games to unlock this room.");
  Stage("locked");
  EXPECT_EQ(Calls("GetGrandSlamUserGamesStatus"), 0u);
  player().Tap("PopupNotification");
  player().WaitGone("Play 10 games to unlock this room.");
  EXPECT_FALSE(player().Sees("GrandSlam/Panel/Header/Close"));
  EXPECT_TRUE(player().CanTap("Room190/Card/Play"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GrandSlamJourney, AnExpiredGrandSlamReloadsTheLobbyInsteadOfOpening) {
  Launch({"grandslam on 1", "grandslam expire"});
  player().RunFor(2s);
  const size_t starts = Calls("InitLobby");
  player().Tap("ZediviTile");
  player().Tap("Room190/Card/Play");
  player().WaitUntil("the lobby's reload", [&] { return Calls("InitLobby") > starts; });
  WaitForChooser();
  EXPECT_EQ(Calls("GetGrandSlamUserGamesStatus"), 0u);
  EXPECT_FALSE(player().Sees("GrandSlam/Panel/Header/Close"));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GrandSlamJourney, InFrenchOnASmallScreen) {
  Launch({"grandslam on 1 2 6"}, {.size = {800, 360}, .locale = "fr_FR"});
  OpenRoom("ZediviTile", 1);
  Stage("participation-fr-small");
  EXPECT_EQ(player().Read(kTitle), "Grand Chelem Zedivi");
  ExpectProLeague("fr");
  ExpectUsable();
  player().Tap(kSubscribe);
  player().WaitUntil("the summary", [&] { return player().Sees(kProgression); });
  player().RunFor(1s);
  Stage("summary-fr-small");
  ExpectUsable();
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

constexpr char kBoardClose[] = "GrandSlamLeaderboard/Top/Close";

/// The leaderboard has drawn: its close button takes a tap and its spinner is gone.
void BoardShown(drive::Player& player) {
  player.WaitUntil("the leaderboard",
                   [&] { return player.CanTap(kBoardClose) && !player.Sees("GrandSlamLeaderboard/Board/Spinner"); });
  player.RunFor(1s);
}

/// The number that a text writes, its digits read alone.
int Digits(const std::string& text) {
  int number = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
  }
  return number;
}

/// Every place's reward in the leaderboard that shows, by rank, scrolled through.
std::map<std::string, int> Rewards(drive::Player& player) {
  std::map<std::string, int> rewards;
  for (int scroll = 0; scroll < 10; ++scroll) {
    for (const drive::SeenNode& rank : InSight(player, "GrandSlamLeaderboard/Board/Body/Rows/", "/Rank")) {
      rewards[rank.text] = Digits(TextBeside(player, rank, "/Reward/Amount"));
    }
    player.Wheel("GrandSlamLeaderboard/Board/Body/Rows/List", -3);
    player.RunFor(0.5s);
  }
  return rewards;
}

TEST_F(GrandSlamJourney, ThePotThatTheOfferStatesIsWhatTheRewardedPlacesShare) {
  Launch({"grandslam on 1"});
  OpenRoom("ZediviTile", 1);
  std::string pot;
  for (const drive::SeenNode& text : InSight(player(), "GrandSlam/Panel/Content/Participation/", "")) {
    if (text.text.ends_with(" chips to share at the end.")) pot = text.text.substr(0, text.text.find(' '));
  }
  ASSERT_FALSE(pot.empty());
  player().Tap(kSubscribe);
  player().WaitUntil("the summary", [&] { return player().Sees(kProgression); });
  player().Tap("GrandSlam/Panel/Footer/Leaderboard");
  BoardShown(player());
  const std::map<std::string, int> rewards = Rewards(player());
  int shared = 0, rewarded = 0;
  for (const auto& [rank, reward] : rewards) {
    shared += reward;
    rewarded += reward > 0;
  }
  EXPECT_EQ(rewarded, 12);
  EXPECT_EQ(LocalizeNumber(shared), pot);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GrandSlamJourney, TheBurgersOneCompetitionRowNamesTheEventOverTheGrandSlam) {
  Launch({"grandslam on 1 2", "event on"});
  player().Tap("Burger");
  EXPECT_EQ(player().Read("Online/EventOrGrandSlam/Label"), Localize("BURGER_MENU_ZEDIVI_TOUR"));
  EXPECT_TRUE(player().Sees("Online/EventOrGrandSlam/Icon"));
  EXPECT_FALSE(player().Sees("Online/EventOrGrandSlam/GrandSlam"));
  player().Tap("Online/EventOrGrandSlam");
  player().Wait("EventLeaderboard/Header/Close");
  EXPECT_EQ(Calls("GetGrandSlamLeaderboardStatus"), 0u);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(GrandSlamJourney, TheBurgersEntryOpensTheLeaderboardAndATicketBoughtThereLeadsToThePopup) {
  Launch({"grandslam on 1 2"});
  player().Tap("Burger");
  EXPECT_EQ(player().Read("Online/EventOrGrandSlam/Label"), Localize("BURGER_MENU_GRAND_SLAM"));
  EXPECT_TRUE(player().Sees("Online/EventOrGrandSlam/GrandSlam"));
  EXPECT_FALSE(player().Sees("Online/EventOrGrandSlam/Icon"));
  player().Tap("Online/EventOrGrandSlam");
  BoardShown(player());
  Stage("board-not-entered");
  EXPECT_EQ(Calls("GetGrandSlamUserStatus"), 1u);
  EXPECT_EQ(Calls("GetGrandSlamLeaderboardStatus"), 1u);
  EXPECT_EQ(player().Read("GrandSlamLeaderboard/Top/Heading/Title"), "Grand Slam leaderboard");
  EXPECT_EQ(player().Read("GrandSlamLeaderboard/Board/Description/Top"), "The best 12 share the pot");
  // Not entered: the ticket's offer in place of the rows, and no all-trump tab while that variant is off.
  EXPECT_FALSE(player().Sees("GrandSlamLeaderboard/Top/Tabs/TabMenu/Rail/Tab6"));
  // Two tabs in a frame of two: no empty third beside them.
  const Rect frame = player().Wait("GrandSlamLeaderboard/Top/Tabs/TabMenu").WorldBounds();
  const Rect coinche = player().Wait("GrandSlamLeaderboard/Top/Tabs/TabMenu/Rail/Tab2").WorldBounds();
  EXPECT_NEAR(frame.max.x, coinche.max.x, frame.Width() * 0.02f);
  EXPECT_EQ(player().Read("GrandSlamLeaderboard/Board/Body/NotParticipate/Card/Play/Face/Label"), "Ticket: 1,000");
  ExpectUsable();

  player().Tap("GrandSlamLeaderboard/Board/Body/NotParticipate/Card/Play");
  player().WaitUntil("the popup", [&] { return player().CanTap("GrandSlam/Panel/Header/Close"); });
  player().RunFor(1s);
  Stage("popup-after-ticket");
  EXPECT_EQ(Calls("Subscribe"), 1u);
  EXPECT_EQ(Me().chips, 4000);
  EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), 4000);
  EXPECT_EQ(player().Read(kProgression), "0/5");
  const std::string best = player().Read("GrandSlam/Panel/Banner/InfoValue");
  EXPECT_EQ(best, "0 pts");

  // Entered but beyond the listed places: the player's own line comes last, pinned, with the popup's best score.
  player().Tap("GrandSlam/Panel/Footer/Leaderboard");
  BoardShown(player());
  Stage("board-entered");
  EXPECT_EQ(Calls("GetGrandSlamLeaderboardStatus"), 2u);
  EXPECT_TRUE(player().Sees("+20,000"));
  EXPECT_TRUE(player().Sees("40"));
  std::string ownScore;
  for (const drive::SeenNode& name : InSight(player(), "GrandSlamLeaderboard/", "/Name")) {
    if (name.text == "Guest 5001") ownScore = TextBeside(player(), name, "/Score");
  }
  EXPECT_EQ(ownScore, "0");
  // A place that wins nothing shows no reward.
  EXPECT_FALSE(player().Sees("+0"));
  // Coinche's tab: its own leaderboard; back on Zedivi's within the cache time, no new call.
  player().Tap("GrandSlamLeaderboard/Top/Tabs/TabMenu/Rail/Tab2");
  BoardShown(player());
  EXPECT_EQ(Calls("GetGrandSlamLeaderboardStatus"), 3u);
  player().Tap("GrandSlamLeaderboard/Top/Tabs/TabMenu/Rail/Tab1");
  BoardShown(player());
  EXPECT_EQ(Calls("GetGrandSlamLeaderboardStatus"), 3u);
  player().Tap(kBoardClose);
  player().WaitGone(kBoardClose);
  EXPECT_TRUE(player().CanTap("GrandSlam/Panel/Header/Close"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The leaderboard opens on Zedivi; the ticket bought on another tab is that tab's variant's.
TEST_F(GrandSlamJourney, ATicketBoughtOnTheCoincheTabLeadsToCoinchesPopup) {
  Launch({"grandslam on 1 2"});
  player().Tap("Burger");
  player().Tap("Online/EventOrGrandSlam");
  BoardShown(player());
  player().Tap("GrandSlamLeaderboard/Top/Tabs/TabMenu/Rail/Tab2");
  BoardShown(player());
  EXPECT_EQ(player().Read("GrandSlamLeaderboard/Board/Description/Name"), "Coinche Grand Slam");

  player().Tap("GrandSlamLeaderboard/Board/Body/NotParticipate/Card/Play");
  player().WaitUntil("the popup", [&] { return player().CanTap("GrandSlam/Panel/Header/Close"); });
  player().RunFor(1s);
  EXPECT_EQ(Calls("Subscribe"), 1u);
  EXPECT_EQ(Me().chips, 4000);
  EXPECT_EQ(player().Read(kTitle), "Coinche Grand Slam");
  EXPECT_EQ(player().Read(kProgression), "0/5");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GrandSlamJourney, QuittingWhileThePlayersStatusIsUpClosesOnlyTheStatus) {
  Launch({"grandslam on 1 2"});
  player().Tap("Burger");
  player().Tap("Online/EventOrGrandSlam");
  BoardShown(player());
  // No button of the lobby opens the player's status: it is shown as whatever opens it would.
  auto& board = Scenes().Root()->Context().Resolve<progression::GrandSlamLeaderboardPanel>().Board();
  using Entry = progression::GrandSlamUserStatus::VariantsUserInfos;
  board.userStatusPopup->ShowUserStatus(
      {.TypeIdGrandSlam = 1,
       .AllVariantsResult = {Entry{.VariantId = 1, .Rank = 3, .Reward = 6666, .Participated = true}}});
  player().Wait("Ranked 3: +6,666 chips");
  player().RunFor(1s);
  Stage("status");
  EXPECT_FALSE(player().CanTap(kBoardClose));

  player().Back();
  player().WaitGone("Ranked 3: +6,666 chips");
  player().RunFor(1s);
  EXPECT_TRUE(player().CanTap(kBoardClose));
  // The next quit closes the leaderboard.
  player().Back();
  player().WaitGone(kBoardClose);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GrandSlamJourney, TheTabsMarkTheVariantOnShowAndASevenGameTicketFitsItsSummary) {
  Launch({"grandslam on 1 2", "grandslam games 7"});
  player().Tap("Burger");
  player().Tap("Online/EventOrGrandSlam");
  BoardShown(player());
  player().Tap("GrandSlamLeaderboard/Top/Tabs/TabMenu/Rail/Tab2");
  BoardShown(player());
  EXPECT_EQ(player().Read("GrandSlamLeaderboard/Board/Description/Name"), "Coinche Grand Slam");
  const Rect marker = player().Wait("TabMenu/Rail/Selection").WorldBounds();
  EXPECT_NEAR(marker.Center().x, player().Wait("TabMenu/Rail/Tab2").WorldBounds().Center().x, 1);
  player().Tap("GrandSlamLeaderboard/Top/Tabs/TabMenu/Rail/Tab1");
  BoardShown(player());

  player().Tap("GrandSlamLeaderboard/Board/Body/NotParticipate/Card/Play");
  player().WaitUntil("the popup", [&] { return player().CanTap("GrandSlam/Panel/Header/Close"); });
  player().RunFor(1s);
  Stage("seven-games");
  EXPECT_EQ(player().Read(kProgression), "0/7");
  // Side by side, within the panel.
  const Rect panel = player().Wait("GrandSlam/Panel").WorldBounds();
  float left = panel.min.x;
  for (int game = 1; game <= 7; ++game) {
    const Rect tile = player().Wait("Summary/Games/Game" + std::to_string(game)).WorldBounds();
    EXPECT_GE(tile.min.x, left) << game;
    EXPECT_LE(tile.max.x, panel.max.x) << game;
    left = tile.max.x;
  }
  ExpectUsable();
}

TEST_F(GrandSlamJourney, ReopenedSoonTheLeaderboardIsNotFetchedAgainAndTooFewChipsLeadToTheShop) {
  Launch({"grandslam on 1"});
  player().Tap("Burger");
  player().Tap("Online/EventOrGrandSlam");
  BoardShown(player());
  player().Tap(kBoardClose);
  player().WaitGone(kBoardClose);
  player().Tap("Burger");
  player().Tap("Online/EventOrGrandSlam");
  BoardShown(player());
  EXPECT_EQ(Calls("GetGrandSlamLeaderboardStatus"), 1u);
  EXPECT_EQ(Calls("GetGrandSlamUserStatus"), 2u);

  MainConfig().SetInt(PersistentData::NbChipsKey, 200);
  player().Tap("GrandSlamLeaderboard/Board/Body/NotParticipate/Card/Play");
  player().Tap("PopupNotification");
  player().Wait("CanvasShop/Header/Close");
  player().WaitGone(kBoardClose);
  Stage("shop-after-board");
  EXPECT_EQ(Calls("Subscribe"), 0u);
  TakeErrors();
}

TEST_F(GrandSlamJourney, AResultWaitingAtTheStartShowsItsLeaderboardThenTheStartGoesOn) {
  LaunchOnline({"grandslam result 3"}, {.size = {800, 360}, .locale = "fr_FR"});
  PlayAsGuest();
  BoardShown(player());
  Stage("result-fr-small");
  // The result asked for is the one that the start said waits.
  for (const char* call : {"GetGrandSlamUserResult", "GetGrandSlamLeaderboardResult"}) {
    const auto asked = driver->StandIn().Calls(call);
    ASSERT_EQ(asked.size(), 1u) << call;
    EXPECT_EQ(asked[0].body["grandSlamId"], Json(11)) << call;
  }
  EXPECT_EQ(player().Read("GrandSlamLeaderboard/Top/Heading/Title"), "Résultats du Grand Chelem");
  EXPECT_FALSE(player().Sees("GrandSlamLeaderboard/Top/Heading/Ends"));
  ExpectUsable();
  player().Tap(kBoardClose);
  WaitForChooser();
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GrandSlamJourney, AFailedLeaderboardClosesWithThePopup) {
  Launch({"grandslam on 1"});
  Do("standin fail GetGrandSlamLeaderboardStatus always");
  player().Tap("Burger");
  player().Tap("Online/EventOrGrandSlam");
  player().WaitUntil("the error popup", [&] { return player().Sees(Localize("POPUP_WEBSERVICE_ERROR_TITLE")); });
  Stage("board-failed");
  player().Tap("PopupNotification");
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees(kBoardClose));
  EXPECT_FALSE(player().Sees("GrandSlamLeaderboard/Board/Spinner"));
  EXPECT_TRUE(player().CanTap("ZediviTile"));
  TakeErrors();
}

TEST_F(GrandSlamJourney, OfflineThereIsNoGrandSlamRoom) {
  Prepare();
  Start();
  Do("goto lobby");
  WaitForChooser();
  player().Tap("ZediviTile");
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees("Room190"));
}

/// Random input over the leagues, the event, the Grand Slam and the wheel, each opened in turn; odd seeds with a
/// server that fails at random (in French). A test's name holds its seed.
class ProgressionMonkeyJourney : public GrandSlamJourney, public testing::WithParamInterface<int> {
 protected:
  bool InTheLobby() { return Scenes().CurrentIndex() == Const::LevelLobby && player().CanTap("Burger"); }
  /// Popups answered, screens closed, until the lobby takes taps again.
  void BackToTheLobby() {
    for (int step = 0; step < 12 && !InTheLobby(); ++step) {
      bool answered = false;
      for (const char* answer : {"PopupNotification", "Ok", "Later", "Plus tard", "Yes", "Oui"}) {
        if (!answered && player().CanTap(answer)) {
          player().Tap(answer);
          answered = true;
        }
      }
      if (!answered) player().Back();
      player().RunFor(1s);
    }
  }
  bool TapIfThere(const std::string& target) {
    if (!player().CanTap(target)) return false;
    player().Tap(target);
    player().RunFor(1s);
    return true;
  }
  /// One of the screens, by its usual road; whatever stands in the way leaves it to the monkey.
  void OpenOne(int which) {
    const std::vector<std::vector<std::string>> roads = {{"Burger", "Online/Leagues"},
                                                         {"CompetitionStrip/Competition"},
                                                         {"ZediviTile", "Room190/Card/Play"},
                                                         {"Burger", "Online/EventOrGrandSlam"},
                                                         {"TopMenu/Buttons/Gift", "Gift/Action/Claim"}};
    const auto& road = roads[which % roads.size()];
    if (std::ranges::all_of(road, [&](const std::string& step) { return TapIfThere(step); })) {
      opened.insert(which % roads.size());
    }
    player().RunFor(2s);
  }
  std::set<size_t> opened;
};

TEST_P(ProgressionMonkeyJourney, EndsWithNoSpinnerOnAScreenThatTakesTaps) {
  const bool failing = GetParam() & 1;
  drive::DriveOptions options{.seed = static_cast<uint64_t>(GetParam()), .locale = GetParam() & 1 ? "fr_FR" : "en_US"};
  // The shipped configuration names no help page for the Grand Slam yet; its info buttons open the leagues' one.
  options.launch.config.assignments = {"grandSlamFAQId=leagues"};
  Launch({"league on 3", "event on", "grandslam on 1 2 6", "wheel premium 1"}, std::move(options));
  for (int round = 0; round < 10; ++round) {
    BackToTheLobby();
    if (InTheLobby()) OpenOne((round + GetParam()) % 5);
    // The server starts failing once the monkey has seen a screen whole.
    if (failing && round == 0) Do(fmt::format("standin chaos 0.1 {}", GetParam()));
    player().Monkey(30);
  }
  Do("standin clear");
  // Every wait ends: no spinner stays, and the player finds the lobby again.
  player().RunFor(30s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  player().WaitUntil("something to tap", [&] { return std::ranges::any_of(player().Screen(), &drive::SeenNode::tap); });
  BackToTheLobby();
  EXPECT_TRUE(InTheLobby() || Scenes().CurrentIndex() == Const::LevelInGame);
  // The monkey had most of the screens before it, whatever it made of them; a failing server may reload the lobby.
  EXPECT_GE(opened.size(), failing ? 2u : 3u) << testing::PrintToString(opened);
  // An unreadable start-up answer ends the loading's routine, and the time-out popup takes over.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::AnyOf(testing::Not(testing::StartsWith("Uncaught exception")),
                                                         testing::HasSubstr("Invalid JSON"))));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ProgressionMonkeyJourney, testing::Range(0, 2));

}  // namespace
}  // namespace zedivi
