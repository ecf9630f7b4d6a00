#include "ads/banner_gate.h"
#include "journeys/table_journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kOther[] = "PlayerProfileOther/Top/Close";

class TableProfileJourney : public TableJourney {
 protected:
  void GoOnline() { LaunchOnline(); }
};

TEST_F(TableProfileJourney, PanelsOpenProfilesAndAReportCountsForTheProfileAndThePanelAlike) {
  GoOnline();
  Do("goto table zedivi");
  player().Tap("Player1");
  player().Tap("PlayerShortCut/Content/Slide/Panel/Profile");
  player().Wait(kOther);
  player().RunFor(1s);
  Stage("other-at-table");
  EXPECT_EQ(player().Read("PlayerProfileOther/Top/UserId"), "ID: 1001");
  player().Tap("Actions/Report");
  player().Tap("Yes");
  player().Wait("Thank you. We will look into it.");
  player().Tap("Report a player");
  player().RunFor(1s);
  player().Tap(kOther);
  player().WaitGone(kOther);
  player().RunFor(1s);

  // The panel about the player knows the report of their profile.
  player().Tap("Player1");
  player().Tap("PlayerShortCut/Content/Slide/Panel/Report");
  player().Wait("You have just reported this player.");
  EXPECT_EQ(Calls("ReportAbuse"), 1u);
  player().Tap("Report a player");
  player().RunFor(1s);

  player().Tap("Player0");
  player().Wait("PlayerProfile/Top/Close");
  player().RunFor(1s);
  Stage("own-at-table");
  EXPECT_EQ(player().Read("PlayerProfile/Top/UserId"), "ID: 5001");
  // The avatar menu opens at the table too, which has no chips counter.
  player().Tap("PlayerProfile/Top/Portrait");
  player().Wait("CustomAvatarMenu/Header/Close");
  player().Tap("Frames");
  player().Wait("8,000");
  Stage("menu-at-table");
  player().Back();
  player().WaitGone("CustomAvatarMenu/Header/Close");
  player().RunFor(1s);
  player().Back();
  player().WaitGone("PlayerProfile/Top/Close");
}

// The own profile is built at the table's first opening of it; its options' replay buttons still reach the table's
// tutorial.
TEST_F(TableProfileJourney, TheOwnOptionsReplayATutorialAtTheTable) {
  GoOnline();
  Do("goto table zedivi");
  player().Tap("Player0");
  player().Wait("PlayerProfile/Top/Close");
  player().RunFor(1s);
  player().Tap("Tab4");
  player().RunFor(1s);
  player().DragBy("Options/Column", {0, -400});
  player().Tap("tutorialCoinche");
  player().Wait("CanvasTutorial");
  Stage("tutorial-from-table-options");
}

TEST_F(TableProfileJourney, TheOwnTrophiesShowTheirPicturesAtTheTable) {
  LaunchOnline({"player league 2"});
  Do("goto table zedivi");
  player().Tap("Player0");
  player().Wait("PlayerProfile/Top/Close");
  player().RunFor(1s);
  player().Tap("Tab2");
  player().Wait("Silver climber");
  EXPECT_TRUE(player().Sees("Trophy/Picture"));
}

TEST_F(TableProfileJourney, AFriendsRowOfThePlayWithFriendsPanelOpensTheirProfile) {
  GoOnline();
  Do("goto lobby");
  for (const char* step : {"ZediviTile", "Dot0", "Room105"}) {
    player().Tap(step);
    player().RunFor(1s);
  }
  player().Tap("InviteFriends");
  player().Tap("Friend1003/ShowProfile");
  player().Wait(kOther);
  player().RunFor(1s);
  Stage("friend-from-invitations");
  EXPECT_EQ(player().Read("PlayerProfileOther/Top/UserId"), "ID: 1003");
}

// The table's banner gate follows the profiles over the table: the slot opens as a profile begins to open, and
// closes once its panel, which takes no banner, covers the table; the same as it closes.
TEST_F(TableProfileJourney, TheBannerGateHearsTheProfilesOverTheTable) {
  for (const auto& [locale, label] : {std::pair{"en_US", "View profile"}, {"fr_FR", "Voir le profil"}}) {
    SCOPED_TRACE(locale);
    LaunchOnline({}, {.locale = locale});
    Do("goto table zedivi");
    std::vector<bool> slot;
    Lifetime listening;
    const IObservable<bool>& gate = The<ads::AdBannerGameModeScript>();
    gate.Subscribe(listening, [&slot](bool open) { slot.push_back(open); });
    player().Tap("Player1");
    EXPECT_EQ(player().Read("PlayerShortCut/Content/Slide/Panel/Profile"), label);
    EXPECT_THAT(slot, IsEmpty());
    player().Tap("PlayerShortCut/Content/Slide/Panel/Profile");
    player().Wait(kOther);
    player().RunFor(1s);
    EXPECT_THAT(slot, ElementsAre(true, false));
    player().Tap(kOther);
    player().WaitGone(kOther);
    player().RunFor(1s);
    EXPECT_THAT(slot, ElementsAre(true, false, true, false));
  }
}

TEST_F(TableProfileJourney, OfflineTheOwnPanelTakesNoTap) {
  Prepare({});
  Start();
  Do("goto table zedivi");
  player().Wait("Player0/Body/Plate/Name");
  player().RunFor(2s);
  EXPECT_FALSE(player().CanTap("Player0"));
}

}  // namespace
}  // namespace zedivi
