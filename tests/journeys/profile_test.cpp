#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "journeys/journey.h"
#include "lobby/links/deeplink_manager.h"
#include "profile/profile_view.h"
#include "standin/stand_in.h"
#include "standin/world.h"

namespace zedivi {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr char kClose[] = "PlayerProfile/Top/Close";

class ProfileJourney : public Journey {
 protected:
  void Launch(std::initializer_list<std::string> scenario = {}, drive::DriveOptions options = {}) {
    options.online = true;
    Prepare(std::move(options));
    Do("standin player tutorialsSeen [1,2,6]");
    for (const std::string& line : scenario) Do("standin " + line);
    Start();
    for (const char* button : {"Guest", "StayGuest", "Collect"}) player().Tap(button);
    player().WaitUntil("the chooser", [&] { return player().CanTap("ZediviTile"); });
  }
  void Opened(const std::string& stage) {
    player().Wait(kClose);
    player().RunFor(1s);
    Stage(stage);
    ExpectUsable();
  }
  size_t Calls(const std::string& name) { return driver->StandIn().Calls(name).size(); }
  static ui::TabsScript& Tabs() {
    return *Scenes().Root()->Context().Resolve<profile::PlayerCurrentProfileScript>().playerProfileScript->tabs;
  }
};

TEST_F(ProfileJourney, ThePortraitOpensTheStatisticsAfterThreeReadsAndEachOpeningReadsAgain) {
  Launch({"player games 4", "player wins 3"});
  const std::vector<const char*> reads = {"GetUserProfile", "GetCurrentSeasonStats", "GetHistoricalStats"};
  std::vector<size_t> before;
  for (const char* call : reads) before.push_back(Calls(call));
  player().Tap("Portrait");
  Opened("stats");
  // The players' cache reads the player's own profile too, the first time that it is asked for anyone.
  EXPECT_GE(Calls(reads[0]), before[0] + 1);
  for (size_t index = 1; index < reads.size(); ++index) {
    EXPECT_EQ(Calls(reads[index]), before[index] + 1) << reads[index];
  }
  const size_t profiles = Calls(reads[0]);
  EXPECT_EQ(player().Read("Season/Figures/Percent/Value"), "75%");
  EXPECT_EQ(player().Read("AllTime/Figures/Games/Value"), "4");
  EXPECT_THAT(player().Read("Season/End"), HasSubstr("Season ends"));
  EXPECT_EQ(player().Read("UserId"), "ID: 5001");
  EXPECT_EQ(player().Read("Editing/Field"), "Guest 5001");

  // The back key closes it as the cross does, and the next opening reads again.
  player().Back();
  player().WaitGone(kClose);
  player().Tap("Portrait");
  Opened("again");
  EXPECT_EQ(Calls("GetUserProfile"), profiles + 1);
  player().Tap(kClose);
  player().WaitUntil("the chooser", [&] { return player().CanTap("ZediviTile"); });
}

TEST_F(ProfileJourney, TheShareOfWinsIsWrittenInTheLanguageOfThePlayer) {
  Launch({"player games 3", "player wins 2"}, {.locale = "fr_FR"});
  player().Tap("Portrait");
  Opened("stats-fr");
  EXPECT_EQ(player().Read("Season/Figures/Percent/Value"), "66,67%");
}

TEST_F(ProfileJourney, EachListIsAskedForOnceAnOpening) {
  Launch({"player friends [1003]", R"(player transactions [{"Date":"01/12/2026","Desc":"Gift","ChipsAmount":1},)"
                                   R"({"Date":"02/12/2026","Desc":"Table","ChipsAmount":-150}])"});
  // The message center counts the friend requests as the lobby starts.
  player().WaitUntil("the start's requests", [&] { return Calls("GetFriends") == 1; });
  player().Tap("Portrait");
  Opened("stats");
  // A tab tapped while the sheet slides to another is dropped.
  player().Tap("Tab1");
  player().Tap("Tab2");
  Opened("friends");
  player().Wait("Friend/Name");
  EXPECT_EQ(Calls("GetUserAchievements"), 0u);
  EXPECT_EQ(Tabs().Selected(), 1);
  player().Tap("Tab2");
  Opened("trophies");
  player().Tap("Tab3");
  Opened("transactions");
  player().Wait("Transaction/Value");
  EXPECT_THAT(player().Screen(), testing::Contains(testing::Field(&drive::SeenNode::text, "-150")));
  EXPECT_THAT(player().Screen(), testing::Contains(testing::Field(&drive::SeenNode::text, "+1")));
  player().Tap("Tab1");
  player().Tap("Tab3");
  Opened("transactions-again");
  EXPECT_EQ(Calls("GetFriends"), 2u);
  EXPECT_EQ(Calls("GetUserAchievements"), 1u);
  EXPECT_EQ(Calls("GetTransactionHistory"), 1u);

  player().Tap(kClose);
  player().WaitGone(kClose);
  player().Tap("Portrait");
  Opened("reopened");
  player().Tap("Tab3");
  Opened("transactions-reopened");
  EXPECT_EQ(Calls("GetTransactionHistory"), 2u);
}

TEST_F(ProfileJourney, TheBurgerOpensTheOptionsWhoseSwitchesAreStored) {
  Launch();
  player().Tap("Burger");
  player().Tap("Online/Options");
  Opened("options");
  player().Tap("Music");
  player().RunFor(1s);
  EXPECT_EQ(Prefs().GetInt("MusicActivated", 1), 0);
  player().Tap("Sounds");
  player().RunFor(1s);
  EXPECT_EQ(Prefs().GetInt("SfxActivated", 1), 0);
  player().DragBy("Options/Column", {0, -400});
  player().Tap("tutorialZedivi");
  player().Wait("Two teams of two");
  Stage("tutorial");
}

TEST_F(ProfileJourney, TheFirstEditOfTheNicknameExplainsItThenEveryEndOfAnEditSendsOnce) {
  Launch();
  player().Tap("Portrait");
  Opened("stats");
  player().Tap("EditNickname");
  player().Wait("Your nickname");
  Stage("explained");
  player().Tap("Your nickname");
  player().RunFor(1s);
  EXPECT_EQ(Prefs().GetInt("NameEditedOnce-5001", 0), 1);
  for (int erased = 0; erased < 10; ++erased) player().Press(Key::Backspace);
  player().Type("Camille");
  player().Press(Key::Enter);
  player().Wait("Nickname changed");
  Stage("renamed");
  EXPECT_EQ(Calls("UpdateUserNickname"), 1u);
  player().Back();
  player().RunFor(1s);
  EXPECT_EQ(player().Read("Editing/Field"), "Camille");
  EXPECT_EQ(player().Read("PlayerName"), "Camille");
  EXPECT_EQ(Calls("UpdateUserNickname"), 1u);
}

TEST_F(ProfileJourney, ALinkOpensItsTabAndARemovedFriendLeavesTheList) {
  Launch({"player friends [1003,1004]"});
  Scenes().Root()->Context().Resolve<lobby::DeeplinkManagerScript>().CheckInGameLink("/friends/");
  Opened("friends");
  player().Wait("Friend/Name");
  const auto friends = [&] {
    return std::ranges::count_if(player().Screen(), [](const drive::SeenNode& seen) {
      return seen.path.ends_with("Friend/Name") && !seen.text.empty();
    });
  };
  EXPECT_EQ(friends(), 2);
  player().Tap("RemoveFriend");
  player().Wait("No");
  Stage("remove-question");
  player().Back();
  player().RunFor(1s);
  EXPECT_EQ(Calls("RemoveFriend"), 0u);
  player().Tap("RemoveFriend");
  player().Tap("Yes");
  player().WaitUntil("one friend", [&] { return friends() == 1; });
  EXPECT_EQ(Calls("RemoveFriend"), 1u);
}

struct Refusal {
  std::string name;
  const char* popup;
  const char* message;
};

class NicknameRefusal : public ProfileJourney, public testing::WithParamInterface<Refusal> {};

TEST_P(NicknameRefusal, ShowsItsPopupAndPutsTheNameBack) {
  Launch({"player nicknameStatus " + std::string(GetParam().name == "unknown" ? "7" : "0")});
  Prefs().SetInt("NameEditedOnce-5001", 1);
  player().Tap("Portrait");
  Opened("stats");
  player().Tap("EditNickname");
  for (int erased = 0; erased < 10; ++erased) player().Press(Key::Backspace);
  player().Type(GetParam().name);
  player().Press(Key::Enter);
  player().Wait(GetParam().popup);
  Stage(GetParam().name);
  if (*GetParam().message) EXPECT_TRUE(player().Sees(GetParam().message));
  player().Tap(GetParam().popup);
  player().RunFor(1s);
  EXPECT_EQ(player().Read("Editing/Field"), "Guest 5001");
  EXPECT_EQ(Calls("UpdateUserNickname"), 1u);
  const auto errors = TakeErrors();
  EXPECT_EQ(std::ranges::count(errors, "EditNickName Unexpected WS Status Code : 7"), GetParam().name == "unknown");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NicknameRefusal,
    testing::Values(Refusal{"idiot", "Nickname refused", "This nickname is not allowed. Please choose another one."},
                    Refusal{"ab", "Nickname refused", "Your nickname needs at least 3 characters."},
                    Refusal{"averyverylongname", "Nickname refused", "Your nickname can have at most 12 characters."},
                    Refusal{"unknown", "Nickname refused",
                            "Your nickname could not be changed. Please try again later."}));

struct Failure {
  const char* fault;
  const char* call;
  const char* message;
};

class FailedRead : public ProfileJourney, public testing::WithParamInterface<Failure> {};

TEST_P(FailedRead, ClosesWithoutAPopupAndHidesTheSpinner) {
  const auto [fault, call, message] = GetParam();
  Launch({fmt::format("{} {} always", fault, call)});
  player().Tap("Portrait");
  player().RunFor(20s);
  EXPECT_FALSE(player().Sees(kClose));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_THAT(TakeErrors(), Contains(message));
  player().Tap("ZediviTile");
}

INSTANTIATE_TEST_SUITE_P(Reads, FailedRead,
                         testing::Values(Failure{"fail", "GetUserProfile", "Error network get profile"},
                                         Failure{"fail", "GetCurrentSeasonStats", "Error in current season stats"},
                                         Failure{"fail", "GetHistoricalStats", "Error in historical stats"},
                                         Failure{"garbage", "GetUserProfile", "Error network get profile"},
                                         Failure{"garbage", "GetCurrentSeasonStats", "Error in current season stats"},
                                         Failure{"garbage", "GetHistoricalStats", "Error in historical stats"}));

}  // namespace
}  // namespace zedivi
