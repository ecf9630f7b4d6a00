#include "engine/anim/animator.h"
#include "engine/assets/sprite.h"
#include "engine/canvas/image.h"
#include "foundation/config/config_asset.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "journeys/journey.h"
#include "journeys/table_journey.h"
#include "lobby/menus/top_menu.h"
#include "lobby/rooms/game_mode.h"
#include "progression/events/event_screens.h"
#include "progression/leagues/leagues_view.h"
#include "standin/kits/simulated_facebook.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "standin/world.h"

namespace zedivi {
namespace {

using testing::IsEmpty;
using testing::Not;

constexpr char kTitle[] = "Leagues/Top/Header/Titles/Title";
constexpr char kSubtitle[] = "Leagues/Top/Header/Titles/Subtitle";

class LeaguesJourney : public Journey {
 protected:
  // Stops at the sign-in's end without waiting for the chooser, because a result or a gift waiting
  // at the start may stand over it. Journeys that expect a plain lobby call ExpectChooser next.
  void Launch(std::initializer_list<std::string> scenario = {}, drive::DriveOptions options = {}) {
    LaunchOnline(scenario, std::move(options));
    PlayAsGuest();
  }
  void ExpectChooser() { WaitForChooser(); }
  // Reaches the screen without the strip or the burger menu, so it also serves where those offer
  // no entry, as offline or without a season.
  void OpenLink() { player().OpenLink(kLinkScheme + "ingamelink/?link=/leagues"); }
  void OpenFromBurger() {
    player().Tap("Burger");
    player().Tap("Online/Leagues");
  }
  /// A tab acts once its squeeze is over.
  void TapTab(const std::string& tab) {
    player().Tap(tab);
    player().RunFor(0.35s);
  }
  /// The screen has settled on a tab: its close button takes a tap.
  void Settled(const std::string& stage) {
    // A close button that takes a tap tells that the slide is over; the further second lets the
    // rest of the screen come to rest before the picture and the size checks.
    player().WaitUntil("the settled screen", [&] { return player().CanTap("Leagues/Top/Header/Close"); });
    player().RunFor(1s);
    Stage(stage);
    ExpectUsable();
  }
  void Closed() {
    // Waiting for the chooser as well proves that nothing else was left standing over the lobby.
    player().WaitGone("Leagues/Top/Header/Close");
    ExpectChooser();
  }
  /// The pro league's badge of a screen's header, which wears the player's language.
  void ExpectProLeague(const std::string& screen, const char* language) {
    // Compares sprites rather than texts, as the badge is a picture: the language fr expects the
    // one loaded from leagues/pro_league_fr.
    EXPECT_EQ(player().Wait(screen + "/Header/ProLeague").Get<Image>()->GetSprite(),
              LoadSprite(std::string("leagues/pro_league_") + language));
  }
  /// The first line of a page's list.
  std::string FirstName(const std::string& page) { return player().Read(page + "/Sliding/Body/Rows/List"); }
};

TEST_F(LeaguesJourney, TheGroupTheFriendsAndEachLeaguesTop) {
  Launch({"league on 2"});
  ExpectChooser();
  OpenLink();
  Settled("group");
  // The screen opens on the group, which takes one call; the same count is checked again at the
  // end, after the screen has been closed and reopened.
  EXPECT_EQ(Calls("GetCurrentLeagueGroup"), 1u);
  EXPECT_EQ(player().Read(kTitle), "My group · Silver league");
  EXPECT_EQ(player().Read(kSubtitle), "20 players: the top 3 go up, the last 3 go down");
  // Three places go up with their rewards; the player, far down the list, is pinned at its foot.
  EXPECT_TRUE(player().Sees("+2,000"));
  EXPECT_TRUE(player().Sees("+1,000"));
  EXPECT_TRUE(player().Sees("#13"));
  EXPECT_TRUE(player().Sees("Guest 5001"));

  TapTab("Friends");
  Settled("friends");
  EXPECT_EQ(Calls("GetFriendsLeagues"), 1u);
  EXPECT_EQ(player().Read(kTitle), "My friends");
  EXPECT_TRUE(player().Sees("Gold league"));
  // Each line follows its player's name as it arrives, and opens their profile over the screen.
  player().Wait("Camille");
  player().Tap("Camille");
  player().Wait("PlayerProfileOther/Top/Close");
  player().RunFor(1s);
  Stage("friend-profile");
  player().Back();
  player().WaitGone("PlayerProfileOther/Top/Close");

  TapTab("Top 100");
  Settled("top100");
  // An assertion that stops the journey, since the next line takes the last call and needs the
  // list not to be empty.
  ASSERT_EQ(Calls("GetLeagueLeaderboard"), 1u);
  EXPECT_EQ(driver->StandIn().Calls("GetLeagueLeaderboard").back().body["leagueId"].ToText(), "2");
  EXPECT_EQ(player().Read(kTitle), "Silver league");
  // The league shown cannot be chosen again.
  EXPECT_FALSE(player().CanTap("League2"));

  player().Tap("League5");
  Settled("top100-diamond");
  // Choosing another league is a second fetch. Silver, number 2, can then be chosen while Diamond,
  // number 5, cannot.
  EXPECT_EQ(Calls("GetLeagueLeaderboard"), 2u);
  EXPECT_EQ(player().Read(kTitle), "Diamond league");
  EXPECT_FALSE(player().CanTap("League5"));
  EXPECT_TRUE(player().CanTap("League2"));

  player().Back();
  Closed();
  // Within the cache's time nothing is fetched again, and the title names the league whose rows show.
  OpenFromBurger();
  Settled("top100-again");
  // Still two calls: the page comes back on the player's own league, not on the Diamond last
  // chosen, and its rows come from the first fetch.
  EXPECT_EQ(Calls("GetLeagueLeaderboard"), 2u);
  EXPECT_EQ(player().Read(kTitle), "Silver league");
  EXPECT_FALSE(player().CanTap("League2"));
  TapTab("My group");
  Settled("group-again");
  EXPECT_EQ(Calls("GetCurrentLeagueGroup"), 1u);
  player().Tap("Leagues/Top/Header/Close");
  Closed();
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LeaguesJourney, ThePlayersLineIsPinnedAtTheEdgeThatItsPlaceLeftBy) {
  Launch({"league on 2"});
  ExpectChooser();
  OpenLink();
  Settled("group");
  constexpr char kList[] = "Leagues/Content/MyGroup/Sliding/Body/Rows/List";
  const std::string pinned = std::string(kList) + "/Pinned";
  // The player's line, the group's last, is below the page: its copy stands at the page's foot.
  EXPECT_EQ(player().Read(pinned + "/Player/Rank"), "#13");
  // World heights grow upwards, so a copy lower than the list's centre stands in its bottom half.
  EXPECT_LT(player().Wait(pinned).WorldPosition().y, player().Wait(kList).WorldBounds().Center().y);
  // The rows proper lie under the list's Content and the copy under Pinned, so this shows that the
  // #13 in sight is the copy's alone.
  EXPECT_TRUE(std::ranges::none_of(InSight(player(), std::string(kList) + "/Content/", "/Rank"),
                                   [](const drive::SeenNode& rank) { return rank.text == "#13"; }));
  // Scrolled down to its own line, which comes to rest on that edge, the copy goes.
  for (int notch = 0; notch < 40 && player().Sees(pinned); ++notch) {
    // One notch at a time until the copy goes, at most 40, which with 0.3 seconds after each makes
    // 12 seconds of play; the bound ends the loop if the copy stays.
    player().Wheel(kList, -1);
    player().RunFor(0.3s);
  }
  EXPECT_FALSE(player().Sees(pinned));
  // Looks again two seconds later, as a scroll that settled a little way back would bring the copy
  // up again.
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees(pinned));
  EXPECT_TRUE(player().Sees("#13"));
  // And back up, it comes again.
  player().Wheel(kList, 3);
  player().RunFor(2s);
  EXPECT_TRUE(player().Sees(pinned));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

/// The player's score on a page: the score beside the player's name, pinned or in the list.
std::string OwnScore(const drive::Player& player, const std::string& page) {
  // Finds the player by the name shown, then reads the score that stands on the same line of the
  // screen. The result is an empty text when that name is not in sight, which the Diamond check
  // below uses to show that another league's top does not hold the player.
  for (const drive::SeenNode& name : InSight(player, "Leagues/Content/" + page + "/", "/Name")) {
    if (name.text == "Guest 5001") return TextBeside(player, name, "/Score");
  }
  return "";
}

TEST_F(LeaguesJourney, ThePlayersLeagueAndScoreAreTheSameOnEveryTabAndInTheProfile) {
  Launch({"league on", "player games 1"});
  ExpectChooser();
  EXPECT_EQ(player().Read("League/Texts/Caption"), "Bronze league");
  OpenLink();
  Settled("one-figure-group");
  // Read once on the group's page and then compared with the other tabs, so two sources that
  // disagree about the score show up.
  const std::string score = OwnScore(player(), "MyGroup");
  EXPECT_EQ(score, "4 pts");
  TapTab("Friends");
  Settled("one-figure-friends");
  EXPECT_EQ(OwnScore(player(), "Friends"), score);
  TapTab("Top 100");
  Settled("one-figure-top");
  EXPECT_EQ(player().Read(kTitle), "Bronze league");
  EXPECT_EQ(OwnScore(player(), "Top100"), score);
  // Another league's top is of others.
  player().Tap("League5");
  Settled("one-figure-diamond");
  EXPECT_EQ(OwnScore(player(), "Top100"), "");
  player().Back();
  Closed();

  // The profile's badge and its season's weeks name the league that the strip names, with the group's score.
  player().Tap("Portrait");
  player().Wait("PlayerProfile/Top/Close");
  player().RunFor(1s);
  EXPECT_EQ(player().Read("PlayerProfile/Top/League"), "Bronze");
  player().Tap("PlayerProfile/Top/League");
  player().RunFor(1s);
  Stage("one-figure-seasons");
  EXPECT_FALSE(player().Sees("Unranked"));
  EXPECT_TRUE(player().Sees("4 pts"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LeaguesJourney, TheProfilesSeasonEndsWhenTheFriendsCountdownSays) {
  Launch({"league on 2"});
  ExpectChooser();
  OpenLink();
  Settled("season-group");
  TapTab("Friends");
  Settled("season-friends");
  const std::string timer = "Leagues/Content/Friends/Sliding/Countdown/Timer/";
  // Two days and five hours on the timer give 2 * 86400 + 5 * 3600 = 190800 seconds. A field may
  // carry a leading zero, which stoi reads as decimal.
  const int left =
      std::stoi(player().Read(timer + "Days/Value")) * 86400 + std::stoi(player().Read(timer + "Hours/Value")) * 3600;
  player().Back();
  Closed();
  player().Tap("Portrait");
  player().Wait("PlayerProfile/Top/Close");
  player().RunFor(1s);
  // Taken from the driver's host rather than from the system clock, so that it belongs to the same
  // run as the timer just read.
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(driver->GetHost().WallClock().time_since_epoch()).count();
  // The countdown shows whole hours: the end lies within the next hour of what it says.
  const std::string end = player().Read("PlayerProfile/Content/Stats/Season/End");
  // Two dates are accepted, since the timer drops up to 59 minutes and 59 seconds: when its hours
  // lead to 23:30, the true end may fall on the next day.
  EXPECT_THAT(end, testing::AnyOf(testing::HasSubstr(LocalizationManager::Instance().GetDate(now + left)),
                                  testing::HasSubstr(LocalizationManager::Instance().GetDate(now + left + 3599))));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LeaguesJourney, TheStripUnderTheChoiceOpensTheGroup) {
  Launch({"league on 3"});
  ExpectChooser();
  player().Wait("CompetitionStrip/League");
  Stage("strip");
  ExpectUsable();
  EXPECT_EQ(player().Read("League/Texts/Caption"), "Gold league");
  // No event is on, so the strip holds the league's button alone.
  EXPECT_FALSE(player().Sees("CompetitionStrip/Competition"));
  // No time is run between this tap and the look at the graphs, because the button does not stay
  // in its Clicked state.
  player().Tap("CompetitionStrip/League");
  // The leagues' button bounces as the screen opens.
  EXPECT_THAT(DescribeAnimators(), testing::HasSubstr("League (LeagueMenuButtonController): BaseLayer.Clicked"));
  Settled("group-from-strip");
  EXPECT_EQ(player().Read(kTitle), "My group · Gold league");
  player().Back();
  Closed();
}

TEST_F(LeaguesJourney, TheStripCountsDownThePreSeasonThenTheSeason) {
  Launch({"league preseason 5"});
  ExpectChooser();
  player().Wait("CompetitionStrip/League");
  EXPECT_EQ(player().Read("League/Texts/Time/Timer/Minutes/Value"), "00");
  // Six seconds outlast the five of the pre-season, so the timer has gone over to the season.
  // Three days less about a second read as 2 days, 23 hours and some minutes, hence the 2 and the
  // 23 below.
  player().RunFor(6s);
  Stage("season-countdown");
  // The season of three days has begun.
  EXPECT_FALSE(player().Sees("League/Texts/Time/Result"));
  EXPECT_EQ(player().Read("League/Texts/Time/Timer/Days/Value"), "2");
  EXPECT_EQ(player().Read("League/Texts/Time/Timer/Hours/Value"), "23");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LeaguesJourney, AGroupWhosePeriodHasEndedReloadsTheLobby) {
  Launch({"league on 2", "league period 5"});
  ExpectChooser();
  player().RunFor(6s);
  // Counted before the tap, so that the lobby's earlier starts do not pass for the reload, which
  // shows as a higher count.
  const size_t starts = Calls("InitLobby");
  player().Tap("CompetitionStrip/League");
  player().WaitUntil("the lobby's reload", [&] { return Calls("InitLobby") > starts; });
  // The group is asked for once: the ended period leads to the reload instead of the screen, and
  // the reloaded lobby does not ask again.
  EXPECT_EQ(Calls("GetCurrentLeagueGroup"), 1u);
  ExpectChooser();
  EXPECT_FALSE(player().Sees("Leagues/Top/Header/Close"));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LeaguesJourney, OfflineThereIsNeitherStripNorEntry) {
  // With the default options the game runs offline, so the lobby is reached by a command instead
  // of by the online sign-in.
  Prepare();
  Start();
  Do("goto lobby");
  ExpectChooser();
  EXPECT_FALSE(player().Sees("CompetitionStrip/League"));
  player().Tap("Burger");
  EXPECT_FALSE(player().Sees("Leagues"));
  OpenLink();
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("Leagues/Top/Header/Close"));
  // Taken and dropped, so that whatever the link logged offline does not fail TearDown.
  TakeErrors();
}

TEST_F(LeaguesJourney, TapsAndTheBackKeyDuringASlideAreDropped) {
  Launch({"league on 2"});
  ExpectChooser();
  OpenLink();
  // Long enough for the slide to have begun and too short for it to end, so the Back that follows
  // falls into it. Had the key been kept for later, the screen would close and Settled would wait
  // in vain for its close button.
  player().RunFor(0.2s);
  player().Back();
  Settled("after-slide");
  EXPECT_EQ(player().Read(kTitle), "My group · Silver league");
  EXPECT_EQ(Calls("GetFriendsLeagues"), 0u);
  player().Back();
  Closed();
}

TEST_F(LeaguesJourney, AnUnrankedPlayerSeesBronzeAndThePreSeasonCallsNothing) {
  Launch({"league on 0"});
  ExpectChooser();
  OpenFromBurger();
  Settled("unranked");
  EXPECT_EQ(player().Read(kTitle), "Bronze league");
  // League 1 is Bronze: without a group the screen opens on that league's top, so the last call
  // must have asked for it.
  EXPECT_EQ(driver->StandIn().Calls("GetLeagueLeaderboard").back().body["leagueId"].ToText(), "1");
  player().Back();
  Closed();
  // Ends the first game here, with its error check, so that the second Launch starts from a fresh
  // driver.
  TearDown();

  Launch({"league preseason"});
  ExpectChooser();
  OpenLink();
  Settled("preseason");
  EXPECT_TRUE(player().Sees("Play an online game to join a group."));
  TapTab("Friends");
  Settled("preseason-friends");
  EXPECT_TRUE(player().Sees("None of your friends is ranked yet."));
  // Counts cannot be negative, so a sum of zero proves that neither call was made.
  EXPECT_EQ(Calls("GetCurrentLeagueGroup") + Calls("GetFriendsLeagues"), 0u);
  // The empty group's button closes the screen and shows Zedivi's rooms.
  TapTab("My group");
  Settled("preseason-group");
  // Both references are taken before the tap, so that nothing has to be searched for in the short
  // moment when the rooms are asked for and the screen is still leaving.
  const auto& gameMode = *Scenes().Root()->GetAllInChildren<lobby::GameModeScript>().at(0);
  const Node& screen = Scenes().Root()->GetAllInChildren<progression::CanvasLeaguesScript>().at(0)->GetNode();
  // If the choice were on Zedivi already, the wait after the tap would end at once and prove
  // nothing.
  ASSERT_FALSE(gameMode.IsCurrentVariantZedivi());
  player().Tap("Leagues/Content/MyGroup/Sliding/Body/Empty/Play");
  // Zedivi's rooms are asked for as the closing starts, while the screen still slides out.
  player().WaitUntil("Zedivi's rooms asked for", [&] { return gameMode.IsCurrentVariantZedivi(); });
  // Looked at as soon as the choice has turned: the screen still active shows that the rooms do
  // not wait for the slide's end.
  EXPECT_TRUE(screen.IsActiveInHierarchy());
  player().WaitGone("Leagues/Top/Header/Close");
}

TEST_F(LeaguesJourney, WithoutASeasonTheLinkStillOpensTheScreenButTheBurgerOffersNone) {
  Launch();
  ExpectChooser();
  OpenLink();
  player().RunFor(2s);
  Stage("no-season");
  EXPECT_TRUE(player().Sees("Leagues/Top/Header/Close"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
  player().Tap("Leagues/Top/Header/Close");
  player().WaitGone("Leagues/Top/Header/Close");
  player().Tap("Burger");
  // The menu's entry depends on the season and the link does not, so the same game must open the
  // screen and yet show no entry.
  EXPECT_FALSE(player().Sees("Online/Leagues"));
}

TEST_F(LeaguesJourney, AFetchThatFailsClosesTheScreenWithThePopup) {
  for (const char* fault : {"fail", "garbage"}) {
    // The first turn finds no driver; the second ends the first turn's game, and the framework's
    // TearDown ends the last.
    if (driver) TearDown();
    Launch({"league on 2"});
    ExpectChooser();
    // Sent once the chooser shows, as the group is asked for when the screen opens. With always, a
    // client that asks again meets the same fault.
    Do(fmt::format("standin {} GetCurrentLeagueGroup always", fault));
    OpenLink();
    player().WaitUntil("the error popup", [&] { return player().CanTap("PopupNotification"); });
    player().RunFor(1s);
    Stage(fault);
    EXPECT_FALSE(player().Sees("SpinnerTopMost"));
    EXPECT_FALSE(player().Sees("Leagues/Top/Header/Close"));
    // Taking the errors here both proves that the fault was logged and empties the list that
    // TearDown checks.
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
  }
}

TEST_F(LeaguesJourney, ATopOfALeagueThatDoesNotExistFailsAsAnUnreadableOne) {
  Launch({"league on 2"});
  ExpectChooser();
  // A readable answer for a league numbered 99, with no rows. It touches the top's call alone, so
  // the group's page still settles before the tab is tapped.
  Do(R"(standin answer Leagues/GetLeagueLeaderboard {"lId":99,"sid":1,"l":[]})");
  OpenLink();
  Settled("group");
  TapTab("Top 100");
  player().WaitUntil("the error popup", [&] { return player().CanTap("PopupNotification"); });
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_FALSE(player().Sees("Leagues/Top/Header/Close"));
  // Each holds for an empty list too, so the first matcher is needed to show that something was
  // logged; the second shows that the failure was caught on its way.
  EXPECT_THAT(TakeErrors(), testing::AllOf(Not(IsEmpty()), testing::Each(Not(testing::HasSubstr("Uncaught")))));
}

TEST_F(LeaguesJourney, APeriodsResultAtTheStartPaysAndTheStartGoesOn) {
  Launch({"league on 2", "league end up"});
  // The result comes by itself during the start and stands over the chooser, so the journey waits
  // for its title and not for the lobby.
  player().Wait("Leagues/Content/Result/Sliding/Pages/Outcome/Title");
  Settled("result");
  EXPECT_EQ(Calls("GetLeagueGroupResult"), 1u);
  EXPECT_EQ(player().Read("Outcome/Title"), "Promoted! Welcome to the Gold league");
  EXPECT_EQ(player().Read("Outcome/Description"), "You win 2,000 chips. And a new trophy!");
  EXPECT_EQ(player().Read(kTitle), "My group · Silver league");
  // The season's history holds the period that has just ended.
  EXPECT_EQ(Calls("GetCurrentSeasonStats"), 1u);
  EXPECT_TRUE(player().Sees("SeasonHistory"));
  // The server's balance after the reward is the measure: the client's saved count must equal it
  // while the result still shows, and the figure in the lobby once the screen is closed.
  const int chips = driver->StandIn().Shared<standin::World>().Me().chips;
  EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), chips);
  player().Tap("Leagues/Top/Header/Close");
  Closed();
  EXPECT_EQ(player().Read("Chips"), LocalizeNumber(chips));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LeaguesJourney, APeriodsResultReadsOnThreeSheetsUnderTheirTabs) {
  // Eleven games with seven wins leave 11 - 7 = 4 losses, the figure that the first sheet must
  // show.
  Launch({"league on 2", "league end up", "player games 11", "player wins 7"});
  Settled("result-figures");
  // Builds the matcher for one state of the sheets' graph: StatsResult gives a search for the
  // controller's name followed by BaseLayer.StatsResult.
  const auto sheet = [&](const char* state) {
    return testing::HasSubstr(std::string("Sheets (LeagueResultMainController): BaseLayer.") + state);
  };
  EXPECT_THAT(DescribeAnimators(), sheet("StatsResult"));
  EXPECT_EQ(player().Read("Stats/Rank/Value"), "#1");
  EXPECT_EQ(player().Read("Stats/Wins/Value"), "7");
  EXPECT_EQ(player().Read("Stats/Losses/Value"), "4");
  // A name on the third sheet, which must stay out of sight until its tab is tapped.
  EXPECT_FALSE(player().Sees("General/To/Name"));
  player().Tap("ResultTop/Tabs/Rail/Tab1");
  player().RunFor(1s);
  Stage("result-group");
  EXPECT_THAT(DescribeAnimators(), sheet("GroupResult"));
  EXPECT_FALSE(player().Sees("Stats/Wins/Value"));
  EXPECT_THAT(TextsInSight(player(), "Sheets/Pages/Group", "Name"), testing::Contains(testing::StartsWith("Guest")));
  player().Tap("ResultTop/Tabs/Rail/Tab2");
  player().RunFor(1s);
  Stage("result-league");
  EXPECT_THAT(DescribeAnimators(), sheet("GeneralResult"));
  // The group was played in league 2 and ended upwards, so the move reads from Silver to Gold.
  EXPECT_EQ(player().Read("General/From/Name"), "Silver league");
  EXPECT_EQ(player().Read("General/To/Name"), "Gold league");
  ExpectUsable();
  player().Tap("ResultTop/Tabs/Rail/Tab0");
  player().Wait("Stats/Wins/Value");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LeaguesJourney, AResultThatCannotBeHadLetsTheStartGoOn) {
  for (const char* fault : {"fail", "garbage"}) {
    if (driver) TearDown();
    // The fault goes in with the scenario, since the result is asked for during the start; sent
    // from the chooser it would come too late.
    LaunchOnline({"league on 2", "league end down", fmt::format("{} GetLeagueGroupResult always", fault)});
    PlayAsGuest();
    player().WaitUntil("the error popup", [&] { return player().CanTap("PopupNotification"); });
    Stage(std::string("result-") + fault);
    EXPECT_FALSE(player().Sees("SpinnerTopMost"));
    EXPECT_FALSE(player().Sees("Leagues/Top/Header/Close"));
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
  }
}

TEST_F(LeaguesJourney, EachResultOfTheStartThatFailsIsGarbledOrStallsLetsTheStartGoOn) {
  struct Waiting {
    std::vector<std::string> scenario;
    std::string call;
  };
  // Each row pairs the lines that make a result wait with the call that fetches it. Three results
  // by three faults make nine starts.
  const Waiting results[] = {{{"event on", "event join", "event end 3"}, "GetEventResult"},
                             {{"league on 2", "league end up"}, "GetLeagueGroupResult"},
                             {{"grandslam result 3"}, "GetGrandSlamUserResult"}};
  // A stall outlasts the client's time-out.
  for (const auto& [scenario, call] : results) {
    for (const std::string& fault :
         {"fail " + call + " always", "garbage " + call + " always", "stall " + call + " always 40"}) {
      SCOPED_TRACE(fault);
      if (driver) TearDown();
      Prepare({.online = true});
      Do("standin player tutorialsSeen [1,2,6]");
      for (const std::string& line : scenario) Do("standin " + line);
      // After the scenario and before Start: the call it names is made while the game starts, and
      // the fault must already be in place.
      Do("standin " + fault);
      Start();
      PlayAsGuest();
      // The popup stands over the chooser, which the start reached; its Ok signs in again, as every web error's does.
      // A stalled call is tried three times, each until the client's time-out.
      player().WaitUntil("the error popup", [&] { return player().CanTap("PopupNotification"); }, 90s);
      // The lobby is given two seconds behind the popup, so that a result screen opening late
      // would be seen by the checks below.
      player().RunFor(2s);
      EXPECT_TRUE(player().Sees("ZediviTile"));
      EXPECT_FALSE(player().Sees("SpinnerTopMost"));
      EXPECT_FALSE(player().Sees("EventResult/Header/Title"));
      EXPECT_FALSE(player().Sees("Leagues/Top/Header/Close"));
      EXPECT_FALSE(player().Sees("GrandSlamLeaderboard/Top/Close"));
      // What the fault logged is dropped unchecked, so that the TearDown of the next turn, or the
      // framework's after the last, does not fail on it.
      TakeErrors();
    }
  }
}

TEST_F(LeaguesJourney, InFrenchOnASmallScreen) {
  // French on a small screen leaves the words the least room; Settled checks sizes and cut texts
  // on each page that the journey visits.
  Launch({"league on 2", "league end down"}, {.size = {800, 360}, .locale = "fr_FR"});
  player().Wait("Leagues/Content/Result/Sliding/Pages/Outcome/Title");
  Settled("result-fr-small");
  EXPECT_EQ(player().Read("Outcome/Title"), "Vous descendez en Ligue Bronze");
  player().Tap("Leagues/Top/Header/Close");
  Closed();
  OpenLink();
  Settled("group-fr-small");
  // The period ended downwards from league 2, so the group opened afterwards belongs to Bronze,
  // and so does the top on the next tab.
  EXPECT_EQ(player().Read(kTitle), "Mon groupe · Ligue Bronze");
  TapTab("Top 100");
  Settled("top100-fr-small");
  EXPECT_EQ(player().Read(kTitle), "Ligue Bronze");
  player().Back();
  Closed();
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Serves both to read the title and to tell whether the event's leaderboard is in sight at all.
constexpr char kEventTitle[] = "EventLeaderboard/Header/Title";

TEST_F(LeaguesJourney, APeriodsResultSlidesToTheSeasonsPeriodsAndBack) {
  constexpr char kPeriods[] =
      R"(profile periods [{"p":1,"lid":1,"s":1200},{"p":2,"lid":2,"s":2400},{"p":3,"lid":3,"s":900}])";
  // For each language: the texts of the two buttons, a period that must show and a score. The
  // score is the second period's 2400 written the language's way, with a comma or a space between
  // the thousands.
  for (const auto& [locale, history, back, period, score] :
       {std::tuple{"en_US", "Season history", "Result", "Period 3", "2,400"},
        std::tuple{"fr_FR", "Historique de la saison", "Résultat", "Période 3", "2 400"}}) {
    SCOPED_TRACE(locale);
    Launch({"league on 2", "league end up", kPeriods}, {.size = {800, 360}, .locale = locale});
    Settled(std::string("result-") + locale);
    // The outcome has come in and rests.
    EXPECT_THAT(DescribeAnimators(), testing::HasSubstr("Outcome (GiftLeagueController): BaseLayer.FinalState"));
    // The gift's two buttons press by their zones' graphs.
    player().Hold(history);
    // Hold keeps the press down so that the Pressed state can be seen; the periods are waited for
    // after Release, which completes the tap.
    EXPECT_TRUE(player().Wait("SeasonHistory").Get<Animator>()->IsIn("Pressed"));
    player().Release();
    player().Wait(period);
    player().RunFor(1s);
    Stage(std::string("season-history-") + locale);
    ExpectUsable();
    EXPECT_TRUE(player().Sees(score));
    EXPECT_FALSE(player().Sees("Outcome/Title"));
    // The result's tabs faded as the periods came in.
    EXPECT_THAT(DescribeAnimators(), testing::HasSubstr("ResultTop (LeagueResultTopController): BaseLayer.Hidden"));
    EXPECT_EQ(player().Read("History/Header/Result"), back);
    player().Hold("History/Header/Result");
    EXPECT_TRUE(player().Wait("History/Header/Result").Get<Animator>()->IsIn("Pressed"));
    player().Release();
    player().Wait("Outcome/Title");
    player().RunFor(1s);
    EXPECT_FALSE(player().Sees(period));
    EXPECT_THAT(DescribeAnimators(), testing::HasSubstr("ResultTop (LeagueResultTopController): BaseLayer.Visible"));
    player().Tap("Leagues/Top/Header/Close");
    // A tenth of a second lands inside the closing, while the outcome still plays its exit;
    // waiting for Closed first would be too late to see it.
    player().RunFor(0.1s);
    EXPECT_THAT(DescribeAnimators(), testing::HasSubstr("Outcome (GiftLeagueController): BaseLayer.ExitState"));
    Closed();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // The next language needs a new driver, since the locale is given in its options.
    TearDown();
  }
}

TEST_F(LeaguesJourney, AStartWithEverythingWaiting) {
  // Three things wait at once and come one after another: the event's result, the gift of the new
  // event and the league's result. The journey closes each before it waits for the next, and the
  // chooser comes last.
  Launch({"league on 2", "league end up", "event on", "event join", "event end 1", "event on gift"});
  player().Wait("EventResult/Header/Title");
  player().RunFor(1s);
  Stage("event-result");
  ExpectUsable();
  EXPECT_EQ(Calls("GetEventResult"), 1u);
  EXPECT_EQ(player().Read("EventResult/Header/Title"), "Results of the tour in Lyon");
  EXPECT_EQ(player().Read("TopResult/Top/Title"), "You finished 1st");
  EXPECT_EQ(player().Read("TopResult/Top/Subtitle"), "You win 5,000 chips. And a new trophy!");
  // A guest has no social network to share the result on.
  EXPECT_FALSE(player().Sees("EventResult/Header/ShareAt/Share"));
  player().Tap("EventResult/Header/Close");

  player().Wait("EventGift/Panel/Subtitle");
  Stage("event-gift");
  EXPECT_EQ(player().Read("EventGift/Panel/Subtitle"), "The Zedivi Tour stops in Lyon: play to climb its ranking.");
  player().Tap("Continue");

  player().Wait("Leagues/Content/Result/Sliding/Pages/Outcome/Title");
  Settled("league-result");
  EXPECT_EQ(player().Read("Outcome/Title"), "Promoted! Welcome to the Gold league");
  // Read after both results have shown, so the balance covers the event's 5,000 chips and the
  // league's reward together.
  const int chips = driver->StandIn().Shared<standin::World>().Me().chips;
  EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), chips);
  player().Tap("Leagues/Top/Header/Close");
  Closed();
  EXPECT_EQ(player().Read("Chips"), LocalizeNumber(chips));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

/// The event's leaderboard screen, once built, for the states of its graphs.
progression::CanvasEventInfosScript& EventInfos() {
  // Takes the first such script under the scene's root, so it must not be called before the screen
  // is built, when at(0) has nothing to give.
  return *Scenes().Root()->GetAllInChildren<progression::CanvasEventInfosScript>().at(0);
}
bool EventInfosIn(std::string_view state) { return EventInfos().animatorReceiver->animator->IsIn(state); }
// The list has a graph of its own beside the screen's: this one tells whether the empty panel is
// up, the other which page shows.
bool EventListIn(std::string_view state) { return EventInfos().listReceiver->animator->IsIn(state); }

TEST_F(LeaguesJourney, TheEventsLeaderboardWithAndWithoutThePlayer) {
  Launch({"event on masters"});
  ExpectChooser();
  // Until its leaderboard comes, the top block tells neither the places that win nor the time left.
  Do("standin stall GetEventTopLeaderboard 1 2");
  player().Tap("CompetitionStrip/Competition");
  player().Wait("EventLeaderboard/Header/Close");
  // The answer is held back for longer than this second, so the checks fall while the screen is
  // open and its leaderboard still unknown.
  player().RunFor(1s);
  for (const char* part : {"TopInfo/Top/Title", "TopInfo/Top/Subtitle", "TopInfo/Top/Countdown/Timer"}) {
    EXPECT_FALSE(player().Sees(part)) << part;
  }
  player().Wait("EventLeaderboard/Content/Viewport/Pages/Ranking/Body/Empty/Title");
  player().RunFor(1s);
  Stage("event-empty");
  EXPECT_EQ(Calls("GetEventTopLeaderboard"), 1u);
  EXPECT_EQ(player().Read(kEventTitle), "Zedivi Tour Masters: Bordeaux");
  ExpectProLeague("EventLeaderboard", "en");
  EXPECT_EQ(player().Read("Empty/Title"), "Join the Masters in Bordeaux!");
  EXPECT_EQ(player().Read("Empty/Description"), "Play an online game to enter the ranking, and win up to 5,000 chips.");
  EXPECT_TRUE(EventListIn("ShowingEmpty"));
  // The shipped settings name no section on events: the help's front page.
  player().Tap("EventLeaderboard/Header/Info");
  // ElementsAre with a single address also proves that the game had opened no other page before.
  EXPECT_THAT(driver->GetHost().openedUrls, testing::ElementsAre("https://zedivi.example/en/help"));
  // Nothing to see yet: the empty panel's own button, which says what it does, pressed by its graph, goes home
  // through the screen's fade.
  EXPECT_EQ(player().Read("Empty/Home/Face/Label"), "Choose a game");
  ExpectUsable();
  player().Hold("Empty/Home");
  EXPECT_TRUE(player().Wait("Empty/Home").Get<Animator>()->IsIn("Pressed"));
  player().Release();
  // Checked right after the release: the title is still there while the graph is already in Hide,
  // which tells a fade from a screen that vanishes at once.
  EXPECT_TRUE(player().Sees(kEventTitle));
  EXPECT_TRUE(EventInfosIn("Hide"));
  player().WaitGone(kEventTitle);

  // Joining while the screen is closed lets the next opening show the other case, a ranking with
  // the player in it, and that opening makes the second fetch counted below.
  Do("standin event join");
  player().Tap("Burger");
  player().Tap("Online/EventOrGrandSlam");
  player().Wait("Guest 5001");
  player().RunFor(1s);
  Stage("event-ranking");
  ExpectUsable();
  EXPECT_EQ(Calls("GetEventTopLeaderboard"), 2u);
  EXPECT_EQ(player().Read("TopInfo/Top/Subtitle"), "The top 10 win chips");
  EXPECT_TRUE(player().Sees("#12"));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_TRUE(EventListIn("DumbState"));
  // The rewards and the rules slide in beside the ranking, and the ranking back; the screen's graph plays each move
  // and rests on the page.
  player().Tap("EventLeaderboard/Content/Tabs/Rewards");
  player().Wait("4 - 10");
  player().RunFor(1s);
  Stage("event-rewards");
  // The player's rank stands for the ranking page: once the rewards have settled it must be out of
  // sight.
  EXPECT_FALSE(player().Sees("#12"));
  EXPECT_TRUE(EventInfosIn("Rewards"));
  player().Tap("EventLeaderboard/Content/Tabs/Rules");
  player().Wait("Pages/Rules/Panel/Text");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("4 - 10"));
  EXPECT_TRUE(EventInfosIn("Rules"));
  player().Tap("EventLeaderboard/Content/Tabs/Ranking");
  player().Wait("#12");
  player().RunFor(1s);
  EXPECT_TRUE(EventInfosIn("Ranking"));
  player().Tap("Hugo");
  player().Wait("PlayerProfileOther/Top/Close");
  player().RunFor(1s);
  // Back closes the profile on top and must leave the leaderboard below it open.
  player().Back();
  player().WaitGone("PlayerProfileOther/Top/Close");
  EXPECT_TRUE(player().Sees(kEventTitle));
  player().Tap("EventLeaderboard/Header/Close");
  player().WaitGone(kEventTitle);
  ExpectChooser();
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LeaguesJourney, AnEventThatIsOverWhenItsLeaderboardOpensShowsItsResult) {
  Launch({"event on", "event join", "event over"});
  ExpectChooser();
  player().RunFor(2s);
  player().OpenLink(kLinkScheme + "ingamelink/?link=/events");
  player().Wait("EventResult/Header/Title");
  player().RunFor(1s);
  Stage("event-over");
  // One call for the leaderboard, which finds the event over, and one for the result that takes
  // the screen's place: neither is repeated.
  EXPECT_EQ(Calls("GetEventTopLeaderboard"), 1u);
  EXPECT_EQ(Calls("GetEventResult"), 1u);
  EXPECT_FALSE(player().Sees(kEventTitle));
  EXPECT_EQ(player().Read("TopResult/Top/Title"), "You finished 12th");
  ExpectUsable();
  player().Tap("EventResult/Header/Close");
  player().WaitGone("EventResult/Header/Title");
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LeaguesJourney, AnEventsFailuresCloseTheirScreenOrLetTheStartGoOn) {
  Launch({"event on", "event join"});
  ExpectChooser();
  // Sent after the chooser shows, so the start is left whole and the fault hits the screen that
  // the link opens.
  Do("standin fail GetEventTopLeaderboard always");
  player().OpenLink(kLinkScheme + "ingamelink/?link=/events");
  player().WaitUntil("the error popup", [&] { return player().CanTap("PopupNotification"); });
  Stage("event-failed");
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_FALSE(player().Sees(kEventTitle));
  EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
  TearDown();

  // This time the fault hits the start itself: the garbled answer is given before Start, together
  // with the event that makes a result wait.
  Prepare({.online = true});
  for (const char* line :
       {"player tutorialsSeen [1,2,6]", "event on", "event join", "event end 3", "garbage GetEventResult always"}) {
    Do(std::string("standin ") + line);
  }
  Start();
  PlayAsGuest();
  player().WaitUntil("the error popup", [&] { return player().CanTap("PopupNotification"); });
  Stage("event-result-garbled");
  EXPECT_FALSE(player().Sees("EventResult/Header/Title"));
  EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
  TearDown();

  // A result that does not hold the player is not shown, and the log quotes the answer.
  constexpr char kWithoutMe[] = R"({"eid":7,"n":"Lyon","l":[{"uid":"99","rk":1}]})";
  // The answer given here can be read, but its one line is for user 99. The start therefore goes
  // on to a chooser that takes taps, with no popup over it, unlike after the garbled answer above.
  Prepare({.online = true});
  for (const std::string& line :
       {std::string("player tutorialsSeen [1,2,6]"), std::string("event on"), std::string("event join"),
        std::string("event end 3"), std::string("answer GetEventResult ") + kWithoutMe}) {
    Do("standin " + line);
  }
  Start();
  PlayAsGuest();
  ExpectChooser();
  EXPECT_FALSE(player().Sees("EventResult/Header/Title"));
  // The same constant serves as the answer and in the expected log line, so the quoted text must
  // match to the letter.
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(std::string("User not found ReceivedEventResult => ") +
                                                                 kWithoutMe)));
}

TEST_F(LeaguesJourney, TheEventsPagesInFrenchOnASmallScreen) {
  Launch({"event on", "event join"}, {.size = {800, 360}, .locale = "fr_FR"});
  ExpectChooser();
  player().Tap("CompetitionStrip/Competition");
  // The guest's name is translated too: Guest 5001 in English is Invité 5001 here, and its arrival
  // tells that the ranking is filled.
  player().Wait("Invité 5001");
  player().RunFor(1s);
  Stage("event-ranking-fr-small");
  ExpectUsable();
  ExpectProLeague("EventLeaderboard", "fr");
  player().Tap("Récompenses");
  player().Wait("2 - 3");
  player().RunFor(1s);
  Stage("event-rewards-fr-small");
  ExpectUsable();
  EXPECT_TRUE(player().Sees("4 - 10"));
  player().Tap("Règles");
  player().Wait("Pages/Rules/Panel/Text");
  player().RunFor(1s);
  Stage("event-rules-fr-small");
  ExpectUsable();
  player().Tap("EventLeaderboard/Header/Close");
  player().WaitGone(kEventTitle);
  // The screen opens again on its ranking.
  player().Tap("CompetitionStrip/Competition");
  player().Wait("Invité 5001");
  player().RunFor(1s);
  // The rules were the page left open at the closing, so their absence shows that the choice of
  // page is not kept.
  EXPECT_FALSE(player().Sees("Pages/Rules/Panel/Text"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LeaguesJourney, AnEventsResultInFrench) {
  Launch({"event on", "event join", "event end 1"}, {.size = {800, 360}, .locale = "fr_FR"});
  player().Wait("EventResult/Header/Title");
  player().RunFor(1s);
  Stage("event-result-fr-small");
  ExpectUsable();
  EXPECT_EQ(player().Read("TopResult/Top/Title"), "Vous terminez 1er");
  // The key closes a result as its button does, and leaves the chooser free.
  player().Back();
  ExpectChooser();
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LeaguesJourney, AnEventsResultTurnsFromThePlayersFiguresToTheRankingAndBackThenFadesAway) {
  for (const auto& [locale, stats, ranking] :
       {std::tuple{"en_US", "My result", "Ranking"}, std::tuple{"fr_FR", "Mon résultat", "Classement"}}) {
    SCOPED_TRACE(locale);
    Launch({"event on", "event join", "event end 3"}, {.locale = locale});
    player().Wait("EventResult/Header/Title");
    player().RunFor(1s);
    EXPECT_EQ(player().Read("Switch/Stats"), stats);
    // locale is a pointer to characters; comparing it with a std::string compares the texts, where
    // two pointers would compare addresses.
    ExpectProLeague("EventResult", locale == std::string("en_US") ? "en" : "fr");
    // The player's figures first, the ranking out of sight.
    EXPECT_TRUE(player().Sees("TopResult/Top/Title"));
    EXPECT_FALSE(player().Sees("EventResult/Content/Pages/Rows/List"));
    // Each side's button bounces as it is tapped; the bar's graph keeps the side, and the screen's switches to it.
    auto& result = *Scenes().Root()->GetAllInChildren<progression::CanvasEventResultScript>().at(0);
    // Meant for the moment just after a tap: the button has left Idle and the screen's graph has
    // begun its switch. Both settle as time runs on, so it is asked before the journey waits for
    // the new page.
    const auto bounced = [&](const char* side) {
      return !player().Wait(std::string("Switch/") + side).Get<Animator>()->IsIn("Idle") &&
             result.animatorReceiver->animator->IsIn("BeginSwitch");
    };
    player().Tap(ranking);
    EXPECT_TRUE(bounced("Ranking"));
    player().Wait("EventResult/Content/Pages/Rows/List");
    player().RunFor(1s);
    Stage(std::string("event-result-ranking-") + locale);
    ExpectUsable();
    EXPECT_FALSE(player().Sees("TopResult/Top/Title"));
    // After the bounce the bar's graph rests on the chosen side, Top100 here and Stats after the
    // way back.
    EXPECT_TRUE(result.topReceiver->animator->IsIn("Top100"));
    player().Tap(stats);
    EXPECT_TRUE(bounced("Stats"));
    player().Wait("TopResult/Top/Title");
    EXPECT_FALSE(player().Sees("EventResult/Content/Pages/Rows/List"));
    player().RunFor(1s);
    EXPECT_TRUE(result.topReceiver->animator->IsIn("Stats"));
    // Closing fades the screen and its result before it goes: it is still there just after the tap.
    player().Tap("EventResult/Header/Close");
    EXPECT_TRUE(player().Sees("EventResult/Header/Title"));
    EXPECT_TRUE(result.animatorReceiver->animator->IsIn("Hide"));
    // The popup's graph has left Shown while the screen's is in Hide, so the two go together.
    EXPECT_FALSE(result.popupReceiver->animator->IsIn("Shown"));
    player().WaitGone("EventResult/Header/Title");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    TearDown();
  }
}

TEST_F(LeaguesJourney, AnEventsResultIsSharedOnceByAPlayerSignedInToTheSocialNetwork) {
  Launch({"event on", "event join"});
  ExpectChooser();
  player().Tap("Burger");
  player().Tap("Online/Options");
  player().Wait("PlayerProfile/Top/Close");
  player().RunFor(1s);
  player().Tap("LoginFacebook/Button");
  player().Wait("Your Facebook account is linked");
  player().Tap("PopupNotification");
  ExpectChooser();

  // The event ends meanwhile: its result waits for the next start.
  Do("standin event end 2");
  // The driver is kept over the second Start below, so this reference still serves after it.
  auto& facebook = *driver->Kits().facebook;
  // Filters anew at each call, so the count follows the taps; calls whose path does not hold
  // participate_in are left out.
  const auto stories = [&facebook] {
    std::vector<standin::SimulatedFacebook::GraphCall> shared;
    for (const auto& call : facebook.graphCalls) {
      if (call.path.find("participate_in") != std::string::npos) shared.push_back(call);
    }
    return shared;
  };
  // Starts the game again on the same driver, without TearDown, so the linked account and the
  // ended event are still there and the result shows.
  Start();
  player().Wait("EventResult/Header/ShareAt/Share");
  player().RunFor(1s);
  Stage("event-result-share");
  player().Tap("EventResult/Header/ShareAt/Share");
  player().RunFor(1s);
  ASSERT_EQ(stories().size(), 1u);
  // Asking with at throws when the form has no event field, so both its presence and its content
  // are checked.
  EXPECT_FALSE(stories().front().form.at("event").empty());
  // Once is enough: a second tap shares nothing more, and the screen still closes.
  player().Tap("EventResult/Header/ShareAt/Share");
  player().RunFor(1s);
  EXPECT_EQ(stories().size(), 1u);
  // A section named by the settings opens that section.
  MainConfig().SetString(progression::kEventFAQIdKey, "leagues");
  // The setting was changed while the screen was open, so this also shows that the button reads it
  // at the tap.
  player().Tap("EventResult/Header/Info");
  EXPECT_THAT(driver->GetHost().openedUrls, testing::Contains("https://zedivi.example/en/help/leagues"));
  player().Tap("EventResult/Header/Close");
  player().WaitGone("EventResult/Header/Title");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// These journeys end a game at a table and look at the league lines of its result, which online
// take a call of their own and offline must not appear.
class LeaguesAtTheTable : public TableJourney {
 protected:
  /// The league lines of the result's players that show.
  std::vector<std::string> Leagues() {
    // Built from what is in sight now, so an empty list means that the lines are hidden or have
    // not come yet; the wait in the first journey below leans on that.
    std::vector<std::string> leagues;
    for (const auto& seen : player().Screen()) {
      if (seen.path.ends_with("/Team/LeagueName")) leagues.push_back(seen.text);
    }
    return leagues;
  }
};

TEST_F(LeaguesAtTheTable, TheResultShowsThePlayersLeaguesOnline) {
  LaunchOnline({"league on 2"});
  Do("goto lobby");
  SitDown("Zedivi");
  Do("play");
  player().WaitUntil("the leagues", [&] { return !Leagues().empty(); });
  player().RunFor(1s);
  Stage("result-leagues");
  // One call serves the whole table: its answer fills the four lines counted below.
  EXPECT_EQ(Calls("GetUsersLeagueId"), 1u);
  EXPECT_THAT(Leagues(), testing::Contains("Silver league"));
  EXPECT_EQ(Leagues().size(), 4u);
}

TEST_F(LeaguesAtTheTable, AFailedCallLeavesThemHidden) {
  LaunchOnline({"league on 2", "fail GetUsersLeagueId always"});
  Do("goto lobby");
  SitDown("Zedivi");
  Do("play");
  player().Wait("LeaveTable");
  // Gives the failed call time to bring something up; checked at once, the empty list would prove
  // little.
  player().RunFor(3s);
  EXPECT_THAT(Leagues(), IsEmpty());
  // What the refused call logged is expected here, so it is dropped before TearDown looks.
  TakeErrors();
}

TEST_F(LeaguesAtTheTable, OfflineNothingIsAsked) {
  Prepare();
  Start();
  // Goes straight to a table by command, as there is no online sign-in to pass.
  Do("goto table zedivi");
  Do("play");
  player().Wait("LeaveTable");
  player().RunFor(1s);
  Stage("result-offline");
  EXPECT_THAT(Leagues(), IsEmpty());
}

// The menu's entry to the achievements is gone, but its wish still opens them: the popup is built at the first, and
// each opening asks the server again.
TEST_F(LeaguesJourney, TheMenusWishBuildsTheAchievementsAndEachOpeningAsksAgain) {
  // Achievement 2 shows on the page that opens and achievement 8 behind Tab2, which is how the
  // loop tells the two pages apart.
  Launch({R"(profile achievements [{"id":2,"cid":1,"cv":10,"tv":1500,"o":1},{"id":8,"cid":2,"cv":1,"tv":3,"o":1}])"});
  ExpectChooser();
  Node& popup = *Scenes().Root()->Find("Achievements");
  // The node is there from the start, but empty: its content is built by the first wish.
  EXPECT_EQ(popup.ChildCount(), 0);
  auto& menu = *Scenes().Root()->GetAllInChildren<lobby::CanvasLobbyMenuTopScript>().at(0);
  // A baseline, so that calls made before the loop do not matter; its two turns must add exactly
  // two.
  const size_t asked = Calls("GetUserAchievements");
  for (const char* stage : {"achievements", "achievements-again"}) {
    // Called on the menu's script directly, as no button leads there.
    menu.GoToAchievements();
    player().Wait("Achievements/Top/Close");
    player().Wait(Localize("ACHIEVEMENT_NAME_2"));
    player().RunFor(1s);
    Stage(stage);
    ExpectUsable();
    EXPECT_FALSE(player().Sees(Localize("ACHIEVEMENT_NAME_8")));
    player().Tap("Achievements/Top/TabBar/Tabs/Rail/Tab2");
    player().Wait(Localize("ACHIEVEMENT_NAME_8"));
    player().Back();
    player().WaitGone("Achievements/Top/Close");
    // Nothing else closed.
    WaitForChooser();
  }
  EXPECT_EQ(Calls("GetUserAchievements"), asked + 2);
  // Each wish logs this line once, so the two turns give two.
  EXPECT_EQ(TimesLogged("Menu doesn't exit anymore"), 2);
  // The own profile hears the answers too, and says that it did not ask.
  for (const std::string& error : TakeErrors()) {
    // An error that holds neither text fails the journey. Taking them all also leaves TearDown
    // none of these to find.
    EXPECT_THAT(error, testing::AnyOf(testing::HasSubstr("Menu doesn't exit anymore"),
                                      testing::HasSubstr("Receive trophies list but was not waiting")));
  }
}

}  // namespace
}  // namespace zedivi
