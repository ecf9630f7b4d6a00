#include "ads/banner_gate.h"
#include "engine/io/preferences.h"
#include "foundation/localization/localize.h"
#include "journeys/journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

constexpr char kToast[] = "FriendOnlineNotification/Text";
constexpr char kSettings[] = R"(lobby ofn {"ia":true,"dbn":5,"dbsun":60,"ndd":3})";

class FriendsOnlineJourney : public Journey {
 protected:
  void Launch(std::initializer_list<std::string> scenario, drive::DriveOptions options = {}) {
    ReachOnlineLobby(scenario, std::move(options));
    // Six friends, 5002 to 5007, named "Friend 1" to "Friend 6".
    Do("standin gift friends 6");
  }
  void ComesOnline(int id) { Do(fmt::format("standin presence {} online", id)); }
  void GoesOffline(int id) { Do(fmt::format("standin presence {} offline", id)); }
  std::string Toast() { return player().Sees(kToast) ? player().Read(kToast) : ""; }
  /// No toast comes within that time.
  void ExpectNoToast(Seconds time = 10s) {
    for (Seconds waited{}; waited < time; waited += 0.5s) {
      player().RunFor(0.5s);
      ASSERT_EQ(Toast(), "");
    }
  }
};

TEST_F(FriendsOnlineJourney, AFriendIsToldAloneAndThoseWhoComeMeanwhileTogetherOnceEach) {
  Launch({kSettings});
  ComesOnline(5002);
  player().Wait("Friend 1 is online");
  player().RunFor(0.5s);
  Stage("one");
  ExpectUsable();
  EXPECT_TRUE(player().Sees("FriendOnlineNotification/Picture/Single"));

  // Five more while it shows: one toast for them, the pause after the first has gone.
  for (int id = 5003; id <= 5007; ++id) ComesOnline(id);
  player().RunFor(3s);
  EXPECT_EQ(Toast(), "");
  player().RunFor(4.5s);
  EXPECT_EQ(Toast(), "");
  const std::string group = "Friend 2, Friend 3, Friend 4 and 2 other friends are online";
  player().Wait(group, 3s);
  player().RunFor(0.5s);
  Stage("group");
  EXPECT_FALSE(player().Sees("FriendOnlineNotification/Picture/Single"));
  player().Tap("FriendOnlineNotification/Close");
  player().WaitGone(kToast, 1s);

  // The same friend again within the quiet period: nothing, also after a game and back.
  GoesOffline(5002);
  ComesOnline(5002);
  ExpectNoToast(8s);
  Do("goto table zedivi");
  Do("goto lobby");
  WaitForChooser();
  GoesOffline(5002);
  ComesOnline(5002);
  ExpectNoToast(8s);
  TakeErrors();
}

// A friend who comes online while the grouped toast shows waits for it to close: it stays its whole time.
TEST_F(FriendsOnlineJourney, AFriendWhoComesDuringTheGroupedToastWaitsForIt) {
  Launch({kSettings});
  ComesOnline(5002);
  player().Wait("Friend 1 is online");
  for (int id = 5003; id <= 5005; ++id) ComesOnline(id);
  const std::string group = "Friend 2, Friend 3 and Friend 4 are online";
  player().Wait(group, 15s);
  ComesOnline(5006);
  for (Seconds waited{}; waited < 2.5s; waited += 0.25s) {
    player().RunFor(0.25s);
    ASSERT_EQ(Toast(), group) << waited.count();
  }
  player().WaitGone(kToast, 2s);
  // Announced on its own once the pause after the group has passed.
  player().Wait("Friend 5 is online", 10s);
  TakeErrors();
}

TEST_F(FriendsOnlineJourney, TheBannersSlotClosesFromTheToastsOpeningToItsClosing) {
  Launch({kSettings, "lobby ssbt 1", "lobby ssbe true"});
  std::vector<bool> slot;
  auto& gate = The<ads::AdBannerGameModeScript>();
  gate.Subscribe(gate, [&](bool open) { slot.push_back(open); });
  ComesOnline(5002);
  player().Wait("Friend 1 is online");
  EXPECT_THAT(slot, testing::ElementsAre(false));
  player().Tap("FriendOnlineNotification/Close");
  player().WaitGone(kToast, 1s);
  player().RunFor(0.5s);
  EXPECT_THAT(slot, testing::ElementsAre(false, true));
}

TEST_F(FriendsOnlineJourney, NothingIsToldWhenTheServerOrThePlayerHasThemOff) {
  for (const bool serverOff : {true, false}) {
    SCOPED_TRACE(serverOff ? "server" : "player");
    if (serverOff) {
      Launch({R"(lobby ofn {"ia":false,"dbn":5,"dbsun":60,"ndd":3})"});
    } else {
      Launch({kSettings});
      // The profile's switch, as the player left it, read at the next start.
      Prefs().SetInt("AcceptFriendOnlineNotification", 0);
      Prefs().Save();
      Start();
      WaitForChooser();
    }
    ComesOnline(5002);
    ExpectNoToast(5s);
    TearDown();
  }
}

// The profile's options show the switch where the server announces friends, with the stored choice; turning it off
// by taps keeps the toasts away, and the choice is shown again after a restart.
TEST_F(FriendsOnlineJourney, TheOptionsSwitchTurnsTheToastsOffAndShowsTheStoredChoice) {
  for (const char* locale : {"en_US", "fr_FR"}) {
    SCOPED_TRACE(locale);
    Launch({kSettings}, {.locale = locale});
    const std::string label = Localize("PROFILE_OPTIONS_FRIENDS_ONLINE");
    player().Tap("Burger");
    player().Tap("Online/Options");
    player().Wait(label);
    player().RunFor(0.5s);
    EXPECT_TRUE(player().Sees("FriendsNotification/Switch/Knob/Tick"));
    player().Tap("FriendsNotification");
    player().RunFor(1s);
    EXPECT_EQ(Prefs().GetInt("AcceptFriendOnlineNotification", 1), 0);
    EXPECT_FALSE(player().Sees("FriendsNotification/Switch/Knob/Tick"));
    Do("back");
    ComesOnline(5002);
    ExpectNoToast(5s);

    Start();
    WaitForChooser();
    player().Tap("Burger");
    player().Tap("Online/Options");
    player().Wait(label);
    player().RunFor(0.5s);
    EXPECT_FALSE(player().Sees("FriendsNotification/Switch/Knob/Tick"));
    player().Tap("FriendsNotification");
    player().RunFor(1s);
    EXPECT_EQ(Prefs().GetInt("AcceptFriendOnlineNotification", 0), 1);
    TearDown();
  }
}

TEST_F(FriendsOnlineJourney, TheOptionsHideTheSwitchWhereTheServerHasTheToastsOff) {
  Launch({R"(lobby ofn {"ia":false,"dbn":5,"dbsun":60,"ndd":3})"});
  player().Tap("Burger");
  player().Tap("Online/Options");
  player().Wait("Music");
  // The rows are settled once the profile is filled, after the tab first shows.
  player().Wait("ID: 5001");
  player().RunFor(0.5s);
  EXPECT_FALSE(player().Sees(Localize("PROFILE_OPTIONS_FRIENDS_ONLINE")));
}

TEST_F(FriendsOnlineJourney, TheToastInFrenchOnASmallScreen) {
  Launch({kSettings}, {.size = {800, 360}, .locale = "fr_FR"});
  ComesOnline(5002);
  player().Wait("Friend 1 est en ligne");
  player().RunFor(0.5s);
  Stage("one-fr-small");
  ExpectUsable();
  ComesOnline(5003);
  ComesOnline(5004);
  player().Wait("Friend 2 et Friend 3 sont en ligne", 15s);
  player().RunFor(0.5s);
  Stage("group-fr-small");
  ExpectUsable();
}

}  // namespace
}  // namespace zedivi
