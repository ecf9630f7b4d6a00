#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "clubs/coat_of_arms/creation/club_creation.h"
#include "clubs/coat_of_arms/creation/success_pages.h"
#include "clubs/coat_of_arms/editing/club_editing.h"
#include "clubs/coat_of_arms/editing/club_privacy.h"
#include "clubs/my_club/contracts.h"
#include "engine/canvas/image.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/text.h"
#include "engine/io/text.h"
#include "engine/scene/scenes.h"
#include "foundation/session/const.h"
#include "journeys/journey.h"
#include "standin/stand_in.h"
#include "ui/theme.h"

namespace zedivi {
namespace {

using testing::ElementsAre;

constexpr char kClose[] = "Clubs/TopMenu/Header/CloseButton";
constexpr char kEntry[] = "Online/Clubs";

class ClubsJourney : public Journey {
 protected:
  void Launch(std::initializer_list<std::string> scenario = {}, drive::DriveOptions options = {}) {
    ReachOnlineLobby(scenario, std::move(options));
    player().RunFor(1s);
  }
  void OpenFromMenu() {
    player().Tap("TopMenu/Buttons/Burger");
    player().Tap(kEntry);
  }
  void Opened(const std::string& stage) {
    player().Wait(kClose);
    player().RunFor(1s);
    Stage(stage);
  }
  /// The chat frames, both ways, in their order: "received 1" is the client's, "sent -1" the server's.
  std::vector<std::string> ChatFrames() {
    std::vector<std::string> frames;
    for (const auto& call : driver->StandIn().Calls()) {
      if (call.path.starts_with("chat/")) frames.push_back(call.path.substr(5));
    }
    return frames;
  }
  /// The texts of one label of the member rows in sight, from the top.
  std::vector<std::string> Rows(const std::string& label) {
    return TextsInSight(player(), "Members/Area/", "/Member/" + label);
  }
  /// The menu button of a row in sight, counted from the top.
  Node& RowMenu(size_t row) {
    std::vector<drive::SeenNode> buttons;
    player().WaitUntil("the rows' menu buttons", [&] {
      buttons.clear();
      for (const auto& seen : player().Screen()) {
        if (seen.tap && seen.path.ends_with("/Member/MenuButton")) buttons.push_back(seen);
      }
      return buttons.size() > row;
    });
    std::ranges::sort(buttons, {}, [](const drive::SeenNode& seen) { return seen.rect.min.y; });
    return *buttons[row].node;
  }
  void TapRowMenu(size_t row) {
    player().Tap(RowMenu(row));
    player().RunFor(500ms);
  }
  /// The menu buttons shown.
  std::vector<std::string> MenuButtons() {
    std::vector<std::string> names;
    for (const char* name :
         {"Disband", "TransferPresidency", "MakeDeputy", "DemoteDeputy", "KickFromClub", "QuitClub"}) {
      if (player().Sees(std::string("MemberMenu/Menu/") + name)) names.emplace_back(name);
    }
    return names;
  }
};

TEST_F(ClubsJourney, AMemberSignsInToTheChatAndOpensTheClubOnIt) {
  Launch();
  EXPECT_EQ(Calls("GetClubConfig"), 1u);
  EXPECT_EQ(Calls("GetMyClubOverview"), 1u);
  const std::vector<std::string> frames = ChatFrames();
  ASSERT_GE(frames.size(), 10u);
  EXPECT_THAT(std::vector(frames.begin(), frames.begin() + 10),
              ElementsAre("received 1", "sent -1", "received 2", "sent -2", "received 4", "sent -6", "received 9",
                          "sent -14", "received 7", "sent -10"));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));

  OpenFromMenu();
  Opened("chat");
  EXPECT_EQ(player().Read("Clubs/TopMenu/Header/BlasonAndName/TopTitle"), "Les As");
  EXPECT_EQ(player().Read("Clubs/TopMenu/Header/BlasonAndName/TopScore"), "12,345 points");
  EXPECT_EQ(player().Read("Clubs/TopMenu/Tabs/EditClubsButton/Face/Label"), "Edit");
  EXPECT_EQ(player().Read("Header/Online/OnlineCount"), "1");
  EXPECT_FALSE(player().Sees("Clubs/Sections/MyClub/Members/Area"));

  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
  player().RunFor(1s);
  Stage("members");
  // The members, by score; the player has played no game yet.
  EXPECT_THAT(Rows("Name"), testing::Contains("Camille"));
  const auto roles = Rows("Role/RoleName");
  EXPECT_TRUE(std::ranges::find(roles, "President") != roles.end());
  // The presence marker shows on the avatars of the members online alone, in its picture of a member online: the
  // player, whose row is the last, is.
  size_t online = 0;
  const auto markers = [&] {
    for (const drive::SeenNode& avatar : InSight(player(), "Members/Area/", "/Member/Avatar")) {
      const auto* marker = avatar.node->Find("Online")->Get<Image>();
      const bool shown = TextBeside(player(), avatar, "/Member/LastConnected") == "Online";
      online += shown;
      EXPECT_EQ(marker->IsEnabled(), shown) << avatar.path;
      if (shown) EXPECT_EQ(marker->GetSprite().Name(), "clubs/presence_online") << avatar.path;
    }
  };
  markers();
  player().DragBy("Members/Area/Members/List", {0, -600}, 30);
  player().RunFor(1s);
  markers();
  EXPECT_GE(online, 1u) << fmt::format("{}", fmt::join(Rows("LastConnected"), ", "));

  player().Tap(kClose);
  player().WaitGone(kClose);
  // It opens again where it was left.
  OpenFromMenu();
  Opened("again");
  player().Wait("Members/Area/Members/List");
  player().Back();
  player().WaitGone(kClose);
}

// Until the chat says who is online, a member is online by a last connection within the cool-down, measured on the
// servers' clock: the device's clock set back a day puts nobody else online.
TEST_F(ClubsJourney, WithoutTheChatsWordTheLastConnectionsAreMeasuredOnTheServersClock) {
  Launch({"stall -10 always 3600"});
  driver->GetHost().SetWallClockShift(-std::chrono::hours(24));
  OpenFromMenu();
  Opened("members-no-presence");
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
  player().RunFor(1s);
  const std::vector<std::string> seen = Rows("LastConnected");
  ASSERT_GE(seen.size(), 3u);
  EXPECT_LE(std::ranges::count(seen, "Online"), 1) << fmt::format("{}", fmt::join(seen, ", "));
}

TEST_F(ClubsJourney, ACloseDuringTheOpeningStillPutsTheScreenAwayAndItOpensAgain) {
  Launch();
  OpenFromMenu();
  player().Tap(kClose);
  player().WaitGone(kClose);
  player().RunFor(1s);
  OpenFromMenu();
  Opened("reopened");
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
}

// A viewer whose role the server gives as no member's opens the menu as the president does; what it offers is only
// what such a viewer is given, none of the president's. The row's tint is the president's and the assistant's alone.
TEST_F(ClubsJourney, AViewerWithoutARoleOpensAnotherMembersMenu) {
  Launch({"club newcomers 42 none"});
  OpenFromMenu();
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
  player().RunFor(1s);
  ASSERT_FALSE(Rows("Name").empty());
  Node* dots = RowMenu(0).Find("Face/Dots");
  ASSERT_NE(dots, nullptr);
  EXPECT_EQ(dots->Get<Text>()->GetColor(), ui::theme::kMuted);
  TapRowMenu(0);
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees("MemberMenu/Menu"));
  for (const std::string& button : MenuButtons()) EXPECT_EQ(button, "KickFromClub");
}

TEST_F(ClubsJourney, APresidentPromotesAMemberAndTheRowFollowsTheClubsMessage) {
  Launch({"club newcomers 42 president"}, {.locale = "fr_FR"});
  OpenFromMenu();
  Opened("opened");
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
  player().RunFor(1s);
  // The best score first: Léa (1003) is a member.
  ASSERT_FALSE(Rows("Name").empty());
  EXPECT_EQ(Rows("Name")[0], "Léa");
  TapRowMenu(0);
  player().RunFor(1s);
  Stage("menu");
  EXPECT_THAT(MenuButtons(), ElementsAre("TransferPresidency", "MakeDeputy", "KickFromClub"));

  player().Tap("MemberMenu/Menu/MakeDeputy");
  player().Wait("Nommer Léa adjoint ?");
  Stage("question");
  player().Tap("Oui");
  player().Wait("Léa est désormais adjoint.");
  EXPECT_EQ(Calls("UpdateUserRole"), 1u);
  EXPECT_EQ(driver->StandIn().Calls("UpdateUserRole")[0].body["targetRole"].ToInt(), 2);
  Stage("answer");
  player().RunFor(2s);
  EXPECT_EQ(Rows("Role/RoleName")[0], "Adjoint");
}

TEST_F(ClubsJourney, EachKickNamesItsOwnMemberEvenWhenAnotherWasAskedMeanwhile) {
  Launch({"club newcomers 42 president", "stall KickUserFromClub 1 3"});
  OpenFromMenu();
  Opened("opened");
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
  player().RunFor(1s);
  const std::vector<std::string> names = Rows("Name");
  ASSERT_GE(names.size(), 3u);
  TapRowMenu(0);
  player().Tap("MemberMenu/Menu/KickFromClub");
  player().Tap("Yes");
  // While that answer waits, a second kick is asked and answered first.
  TapRowMenu(1);
  player().Tap("MemberMenu/Menu/KickFromClub");
  player().Tap("Yes");
  player().Wait(names[1] + " is no longer in the club.");
  Stage("second");
  player().Tap("PopupNotification");
  player().Wait(names[0] + " is no longer in the club.");
  EXPECT_EQ(Calls("KickUserFromClub"), 2u);
}

TEST_F(ClubsJourney, AMemberLeavesTheClubAndLandsOnTheSearch) {
  Launch();
  OpenFromMenu();
  Opened("opened");
  EXPECT_EQ(player().Read("Header/Online/OnlineCount"), "1");
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
  player().RunFor(1s);
  EXPECT_EQ(player().Read("LicencePack/BuyButton/Face/Label"), "10 licenses");
  Do(R"(standin chat group club_licence_purchased {"clubId":42,"licenceCount":5,"purchaserId":1001})");
  player().RunFor(500ms);
  EXPECT_EQ(player().Read("LicencePack/BuyButton/Face/Label"), "15 licenses");
  Do(R"(standin chat group club_licence_cancelled {"clubId":42,"licenceCount":2,"purchaserId":1001})");
  player().RunFor(500ms);
  EXPECT_EQ(player().Read("LicencePack/BuyButton/Face/Label"), "13 licenses");
  // The player has played no game: the own row is the last, and its menu has only the way out.
  player().Drag({640, 650}, {640, 150});
  player().RunFor(1s);
  const std::vector<std::string> names = Rows("Name");
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), "Guest 5001");
  TapRowMenu(names.size() - 1);
  EXPECT_THAT(MenuButtons(), ElementsAre("QuitClub"));
  Stage("own row");
  player().Tap("MemberMenu/Menu/QuitClub");
  player().Tap("Yes");
  player().Wait("You have left the club.");
  Stage("left");
  player().Tap("PopupNotification");
  player().Wait("Clubs/TopMenu/Header/NoClub");
  player().RunFor(1s);
  EXPECT_EQ(Calls("QuitClub"), 1u);
  EXPECT_EQ(Calls("GetMyClubOverview"), 2u);
  EXPECT_FALSE(player().Sees("Clubs/TopMenu/Tabs/MembersButton"));
}

// Leaving the club makes the player one without a club: the create tab shows the whole form, also after the screen
// is closed and opened again.
TEST_F(ClubsJourney, AfterLeavingTheClubTheCreateTabShowsTheForm) {
  Launch();
  OpenFromMenu();
  Opened("opened");
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
  player().RunFor(1s);
  player().Drag({640, 650}, {640, 150});
  player().RunFor(1s);
  TapRowMenu(Rows("Name").size() - 1);
  player().Tap("MemberMenu/Menu/QuitClub");
  player().Tap("Yes");
  player().Wait("You have left the club.");
  player().Tap("PopupNotification");
  player().Wait("Clubs/TopMenu/Header/NoClub");
  player().RunFor(1s);
  player().Tap("Clubs/TopMenu/Tabs/EditClubsButton");
  player().Wait("CreateClub/Panel/ClubNameInput");
  player().RunFor(1s);
  Stage("create after leaving");
  EXPECT_TRUE(player().Sees("CreateClub/Panel/CreateButton"));

  player().Tap(kClose);
  player().WaitGone(kClose);
  OpenFromMenu();
  Opened("reopened");
  player().Tap("Clubs/TopMenu/Tabs/EditClubsButton");
  player().Wait("CreateClub/Panel/ClubNameInput");
  EXPECT_TRUE(player().Sees("CreateClub/Panel/CreateButton"));
}

TEST_F(ClubsJourney, LockedClubsShowTheLaunchPanelUntilTheyAreUnlocked) {
  Launch({"club config dcp true", "club config pc 3", "club config gc 10"});
  EXPECT_EQ(player().Read("TopMenu/Buttons/Burger/Badge/Count"), "1");
  OpenFromMenu();
  player().Wait("ClubsLaunch/Panel/Progress/Count");
  player().RunFor(1s);
  Stage("locked");
  EXPECT_EQ(player().Read("ClubsLaunch/Panel/Progress/Count"), "3/10");
  EXPECT_FALSE(player().Sees("ClubsLaunch/Panel/Unlock"));
  player().Tap("ClubsLaunch/Panel/Close");
  player().WaitGone("ClubsLaunch/Panel");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees(kClose));
  EXPECT_EQ(Calls("ValidateClubPresentation"), 0u);
}

TEST_F(ClubsJourney, EnoughGamesUnlockTheClubsAndTheScreenOpensOnce) {
  Launch({"club config dcp true", "club config pc 12", "club config gc 10"});
  OpenFromMenu();
  player().Wait("ClubsLaunch/Panel/Unlock");
  player().RunFor(1s);
  EXPECT_EQ(player().Read("ClubsLaunch/Panel/Progress/Count"), "10/10");
  EXPECT_FALSE(player().Sees("ClubsLaunch/Panel/Close"));
  Stage("enough");
  player().Tap("ClubsLaunch/Panel/Unlock");
  Opened("unlocked");
  EXPECT_EQ(Calls("ValidateClubPresentation"), 1u);
  EXPECT_FALSE(player().Sees("ClubsLaunch/Panel"));
  EXPECT_FALSE(player().Sees("TopMenu/Buttons/Burger/Badge"));
}

TEST_F(ClubsJourney, APlayerWithoutAClubNeverSubscribesAndSeesTheNoClubPanel) {
  Launch({"club newcomers 0 member"});
  const std::vector<std::string> frames = ChatFrames();
  EXPECT_TRUE(std::ranges::find(frames, "received 4") != frames.end());
  for (const char* never : {"received 2", "received 3", "received 7"}) {
    EXPECT_TRUE(std::ranges::find(frames, never) == frames.end()) << never;
  }
  OpenFromMenu();
  Opened("no club");
  EXPECT_TRUE(player().Sees("Clubs/TopMenu/Header/NoClub"));
  EXPECT_FALSE(player().Sees("Clubs/TopMenu/Tabs/ChatButton"));
  EXPECT_FALSE(player().Sees("Clubs/TopMenu/Tabs/MembersButton"));
  EXPECT_EQ(player().Read("Clubs/TopMenu/Tabs/EditClubsButton/Face/Label"), "Create") << "the tab makes a club";
}

// Whether the president may edit the club is the lobby's from its start, as the pages that welcome a new president
// are: nothing of it waits for the clubs screen.
TEST_F(ClubsJourney, ThePresidentsRightToEditIsKnownBeforeTheScreenIsBuilt) {
  std::vector<bool> canEdit, canEditDescription;
  Subscription edits, descriptions;
  Lifetime hook;
  Prepare({.online = true});
  Do("standin player tutorialsSeen [1,2,6]");
  Do("standin club newcomers 42 president");
  driver->starting.Connect(hook, [&] {
    Scenes().sceneLoaded.Connect(hook, [&](int index) {
      if (index != Const::LevelLobby) return;
      Container& lobby = Scenes().Root()->Context();
      edits = lobby.Resolve<clubs::ICanEditClubStream>().Subscribe([&](bool can) { canEdit.push_back(can); });
      descriptions = lobby.Resolve<clubs::IMyClubOverviewCanEditDescriptionStream>().Subscribe(
          [&](bool can) { canEditDescription.push_back(can); });
    });
  });
  Start();
  PlayAsGuest();
  WaitForChooser();
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees(kClose));
  EXPECT_THAT(canEditDescription, ElementsAre(true));
  EXPECT_THAT(canEdit, ElementsAre(true));
  EXPECT_NO_THROW(
      Scenes().Root()->Context().Resolve<clubs::creation::CanvasClubsCreationSuccessAnimatorControllerController>());
}

// The creation's, the editing's and the privacy switch's streams and controllers are the lobby's from its start too.
TEST_F(ClubsJourney, TheClubFormsRunBeforeTheScreenIsBuilt) {
  Launch();
  EXPECT_FALSE(player().Sees(kClose));
  Container& lobby = Scenes().Root()->Context();
  EXPECT_NO_THROW(lobby.Resolve<clubs::creation::WantToCreateClubStream>());
  EXPECT_NO_THROW(lobby.Resolve<clubs::creation::CreateClubRequestController>());
  EXPECT_NO_THROW(lobby.Resolve<clubs::creation::ClubSaveButtonController>());
  EXPECT_NO_THROW(lobby.Resolve<clubs::editing::EditClubRequestController>());
  EXPECT_NO_THROW(lobby.Resolve<clubs::editing::EditClubIdController>());
  EXPECT_NO_THROW(lobby.Resolve<clubs::editing::SetClubPrivateRequestController>());
  EXPECT_NO_THROW(lobby.Resolve<clubs::editing::ClubIsPrivateToggleButtonDefaultValueStream>());
}

TEST_F(ClubsJourney, AKickWhileTheScreenIsClosedIsShownAtTheNextOpening) {
  Launch();
  const size_t overviews = Calls("GetMyClubOverview");
  Do("standin club leave");
  Do(R"(standin chat user user_kicked_from_club {"userId":5001,"clubId":42,"kickerId":1001,"customMessage":""})");
  player().RunFor(1s);
  // The club is left at once, but the notice waits for the screen.
  EXPECT_EQ(Calls("GetMyClubOverview"), overviews + 1);
  EXPECT_FALSE(player().Sees("Excluded from the club"));
  EXPECT_EQ(Calls("AcknowledgeNewStatus"), 0u);
  const auto discards = [&] {
    const auto frames = ChatFrames();
    return std::ranges::count(frames, "received 6");
  };
  EXPECT_EQ(discards(), 0);

  OpenFromMenu();
  player().Wait("Excluded from the club");
  Stage("kicked");
  EXPECT_EQ(Calls("AcknowledgeNewStatus"), 1u);
  player().RunFor(1s);
  EXPECT_EQ(discards(), 1);
  EXPECT_TRUE(player().Sees("Clubs/TopMenu/Header/NoClub"));
}

TEST_F(ClubsJourney, TheClubLinkOpensTheScreenAndTheBoostersAddUpUntilTheyEnd) {
  Launch({"club booster 1001 10 60 collective", "club booster 1002 20 600 collective",
          "club booster 1003 50 600 personal"});
  player().OpenLink(kLinkScheme + "ingamelink/?link=/club");
  Opened("boosters");
  // Another member's own booster is not the player's.
  EXPECT_EQ(player().Read("Header/ElementBooster/BoosterMultiplier"), "Points ×1.3");
  player().RunFor(61s);
  EXPECT_EQ(player().Read("Header/ElementBooster/BoosterMultiplier"), "Points ×1.2");
  EXPECT_EQ(Calls("GetMyClubOverview"), 1u);
}

TEST_F(ClubsJourney, AnOverviewBeforeTheConfigurationStillFetchesTheMembers) {
  // The overview comes first: the fetch it asks for waits for the cool-down that the configuration brings.
  Launch({"stall GetClubConfig 1 8"});
  player().RunFor(10s);
  EXPECT_EQ(Calls("GetMyClubMembers"), 1u);
  OpenFromMenu();
  Opened("opened");
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
  player().RunFor(1s);
  EXPECT_FALSE(Rows("Name").empty());
}

TEST_F(ClubsJourney, AFailedFetchHidesTheSpinnerItShowed) {
  Launch({"fail GetClubConfig always"});
  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  // The entry does nothing without a configuration.
  OpenFromMenu();
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees(kClose));
  EXPECT_FALSE(player().Sees("ClubsLaunch/Panel"));
}

TEST_F(ClubsJourney, TheChosenTabIsGoldAndTheOthersAreNot) {
  Launch();
  OpenFromMenu();
  Opened("opened");
  const auto ink = [&](const std::string& tab) {
    return player().Wait("Clubs/TopMenu/Tabs/" + tab + "/Face/Label").Get<Text>()->GetColor();
  };
  EXPECT_EQ(ink("ChatButton"), ui::theme::kOnGold);
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
  player().RunFor(1s);
  EXPECT_EQ(ink("MembersButton"), ui::theme::kOnGold);
  for (const char* other : {"ChatButton", "EditClubsButton", "ActionsButton", "SearchButton", "LeaderboardButton"}) {
    EXPECT_NE(ink(other), ui::theme::kOnGold) << other;
  }
  // The tab's picture takes the word's ink.
  EXPECT_EQ(player().Wait("Clubs/TopMenu/Tabs/MembersButton/Face/Icon").Get<Text>()->GetColor(), ui::theme::kOnGold);

  // Where six tabs share a 4:3 screen, the marker stays under the chosen one, the last included.
  TheScreen().Resize({1024, 768});
  player().RunFor(1s);
  player().Tap("Clubs/TopMenu/Tabs/LeaderboardButton");
  player().RunFor(1s);
  const auto across = [](const Node& node) {
    const Rect local = node.LocalRect();
    return std::pair{node.ToWorld(local.min).x, node.ToWorld(local.max).x};
  };
  const auto [markerLeft, markerRight] = across(player().Wait("Clubs/TopMenu/Rail/Marker"));
  const auto [tabLeft, tabRight] = across(player().Wait("Clubs/TopMenu/Tabs/LeaderboardButton"));
  EXPECT_GE(markerLeft, tabLeft);
  EXPECT_LE(markerRight, tabRight);
}

TEST_F(ClubsJourney, ThirtyMembersScrollAtTheSmallestSize) {
  Launch({}, {.size = {800, 360}});
  Do("standin club fill 24");
  OpenFromMenu();
  Opened("opened");
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
  player().RunFor(1s);
  Stage("top");
  // Every member comes into sight on the way down, once, and the own row is the last.
  std::vector<std::string> seen;
  for (int drag = 0, stale = 0; drag < 40 && stale < 3; ++drag) {
    size_t before = seen.size();
    // A row drawn before its member's name has come shows no name for a moment.
    for (const std::string& name : Rows("Name")) {
      if (!name.empty() && name != "Player" && std::ranges::find(seen, name) == seen.end()) seen.push_back(name);
    }
    stale = seen.size() == before ? stale + 1 : 0;
    player().DragBy("Members/Area/Members/List", {0, -60}, 30);
    player().RunFor(1s);
  }
  Stage("bottom");
  EXPECT_EQ(seen.size(), 30u);
  for (const char* name : {"Guest 5001", "Camille", "Jules 2", "Denis 3"}) {
    EXPECT_TRUE(std::ranges::find(seen, name) != seen.end()) << name;
  }
}

// The licences and applications stand in the band over the list, beside the count online and the boosters, so that
// the list has the height below it: four whole rows at the smallest size and at 4:3, and a member menu that opens
// within the list on its first row and on its last, beside the row's button.
TEST_F(ClubsJourney, TheMembersListHasTheHeightBelowItsBand) {
  Launch({"club newcomers 42 president", "club booster 1001 25 3600 collective"},
         {.size = {800, 360}, .locale = "fr_FR"});
  Do("standin club fill 24");
  OpenFromMenu();
  Opened("opened");
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
  player().RunFor(1s);
  const auto one = [this](const std::string& ending) {
    const auto seen = InSight(player(), "Clubs/Sections/MyClub/", ending);
    return seen.size() == 1 ? seen[0] : drive::SeenNode{};
  };
  for (const PictureSize size : {PictureSize{800, 360}, PictureSize{1024, 768}}) {
    TheScreen().Resize(size);
    player().RunFor(1s);
    const std::string when = fmt::format("at {}x{}", size.width, size.height);
    const Rect list = one("Members/Area/Members/List").rect;
    ASSERT_FALSE(list.IsEmpty()) << when;
    const auto whole = [&] {
      std::vector<drive::SeenNode> rows;
      for (auto& avatar : InSight(player(), "Members/Area/", "/Member/Avatar")) {
        if (avatar.rect.min.y >= list.min.y - 0.5f && avatar.rect.max.y <= list.max.y + 0.5f) rows.push_back(avatar);
      }
      return rows;
    };
    EXPECT_GE(whole().size(), 4u) << when;

    // The band's buttons take a press, and leave the count online and the boosters their room.
    const drive::SeenNode online = one("Header/Online/Label");
    const float onlineEnd =
        online.rect.min.x + online.node->Get<Text>()->PreferredSize().x * TheScreen().PixelsPerUnit();
    const drive::SeenNode multiplier = one("Header/ElementBooster/BoosterMultiplier");
    ASSERT_FALSE(multiplier.text.empty()) << when;
    const auto& multiplierText = *multiplier.node->Get<Text>();
    const float multiplierStart =
        multiplier.rect.max.x - multiplierText.PreferredSize().x * TheScreen().PixelsPerUnit();
    for (const char* button : {"Members/LicencePack/BuyButton", "Members/ClubApplications"}) {
      EXPECT_TRUE(player().CanTap(button)) << button << " " << when;
      const Rect rect = one(button).rect;
      EXPECT_LE(rect.max.y, list.min.y) << button << " " << when;
      EXPECT_GT(rect.min.x, onlineEnd) << button << " " << when;
      EXPECT_LT(rect.max.x, multiplierStart) << button << " " << when;
    }
    EXPECT_FALSE(multiplier.textCut) << when;
    ExpectUsable();

    // The menu of the first row and of the last whole one: within the list, every button of it in reach.
    for (const size_t row : {size_t{0}, whole().size() - 1}) {
      TapRowMenu(row);
      player().RunFor(500ms);
      const auto buttons = InSight(player(), "MemberMenu/Menu/", "");
      size_t shown = 0;
      for (const auto& button : buttons) {
        if (button.node->Parent()->Name() != "Menu") continue;
        ++shown;
        EXPECT_TRUE(player().CanTap("MemberMenu/Menu/" + button.node->Name())) << button.path << " " << when;
        EXPECT_GE(button.rect.min.y, list.min.y - 0.5f) << button.path << " row " << row << " " << when;
        EXPECT_LE(button.rect.max.y, list.max.y + 0.5f) << button.path << " row " << row << " " << when;
      }
      EXPECT_EQ(shown, 3u) << "row " << row << " " << when;
      // It opens beside the row's button, which a second tap closes it with.
      TapRowMenu(row);
      EXPECT_FALSE(player().Sees("MemberMenu/Menu/KickFromClub")) << "row " << row << " " << when;
    }
  }
}

TEST_F(ClubsJourney, TheChatsFaultsOnTheOpenScreenStopNothing) {
  Launch();
  OpenFromMenu();
  Opened("opened");
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().Wait("Members/Area/Members/List");
  player().RunFor(1s);
  ASSERT_FALSE(Rows("Name").empty());
  const size_t fetches = Calls("GetMyClubMembers");
  for (const char* fault : {"chat short", "chat text {}", "chat raw -4 {}", "chat raw -5 {}", "chat raw -8 {}",
                            "chat raw -11 {}", "chat raw 77 {}", "chat raw -3 not json"}) {
    Do(std::string("standin ") + fault);
    player().RunFor(200ms);
  }
  // A history with a kind in capitals, an empty payload and one that is not JSON, around a promotion.
  Do(R"(standin chat raw -2 {"groupId":"42","messages":[)"
     R"({"ts":1,"uuid":"a","type":"MEMBER_PROMOTED","data":"{}"},)"
     R"({"ts":2,"uuid":"b","type":"member_left","data":""},)"
     R"({"ts":3,"uuid":"c","type":"member_joined","data":"{nope"},)"
     R"({"ts":4,"uuid":"d","type":"member_promoted","data":"{\"clubId\":42,\"promoterId\":1001,\"promotedId\":1003,\"targetRole\":2}"}]})");
  player().RunFor(1500ms);
  Stage("after the faults");
  const auto roles = Rows("Role/RoleName");
  const auto names = Rows("Name");
  const auto lea = std::ranges::find(names, "Léa");
  ASSERT_TRUE(lea != names.end());
  EXPECT_EQ(roles[lea - names.begin()], "Deputy");
  // And a live message still arrives: a newcomer has the list fetched again.
  Do(R"(standin chat group member_joined {"clubId":42,"memberId":1006})");
  player().RunFor(1500ms);
  EXPECT_GT(Calls("GetMyClubMembers"), fetches);
  player().Tap(kClose);
  player().WaitGone(kClose);
  EXPECT_THAT(TakeErrors(), testing::Each(testing::Not(testing::StartsWith("Uncaught exception"))));
}

/// Random input on the clubs screen, with the chat listener cut and garbled now and then; a test's name holds its
/// seed.
class ClubsMonkeyJourney : public ClubsJourney, public testing::WithParamInterface<int> {};

TEST_P(ClubsMonkeyJourney, RandomTapsOnTheOpenScreenWhileTheChatMisbehaves) {
  Launch({"chat seed 42 30"}, {.seed = static_cast<uint64_t>(GetParam())});
  const char* const faults[] = {"chat short", "chat text x", "chat raw 77 {", "chat raw -3 {}", "chat drop"};
  for (int burst = 0; burst < 10; ++burst) {
    if (!player().Sees(kClose)) {
      // Back to the lobby, and into the clubs again.
      for (int step = 0; step < 5 && !player().CanTap("TopMenu/Buttons/Burger"); ++step) {
        player().Back();
        player().RunFor(500ms);
      }
      if (player().CanTap("TopMenu/Buttons/Burger")) {
        player().Tap("TopMenu/Buttons/Burger");
        if (player().CanTap(kEntry)) player().Tap(kEntry);
        player().RunFor(1s);
      }
    }
    player().Monkey(50);
    if (player().Random(3) == 0) Do(std::string("standin ") + faults[player().Random(std::size(faults))]);
  }
  // No spinner stays, and the screen can still be put away.
  player().RunFor(25s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  if (player().Sees(kClose)) {
    // A panel that the taps left over the screen, such as the coat-of-arms editor, is closed first.
    for (int step = 0; step < 3 && !player().CanTap(kClose); ++step) {
      player().Back();
      player().RunFor(500ms);
    }
    player().Tap(kClose);
    player().WaitGone(kClose);
  }
  EXPECT_THAT(TakeErrors(), testing::Each(testing::Not(testing::StartsWith("Uncaught exception"))));
}

/// Three seeds, or as many as `ZEDIVI_SEEDS` asks for.
int MonkeySeeds() {
  const char* wanted = std::getenv("ZEDIVI_SEEDS");
  return wanted ? std::max(1, ParseInt(wanted).value_or(1)) : 3;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClubsMonkeyJourney, testing::Range(1, 1 + MonkeySeeds()));

}  // namespace
}  // namespace zedivi
