#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <set>

#include "engine/canvas/image.h"
#include "engine/canvas/screen.h"
#include "foundation/localization/localize.h"
#include "journeys/journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

using testing::ElementsAre;

constexpr char kClose[] = "Clubs/TopMenu/Header/CloseButton";
constexpr char kSearchTab[] = "Clubs/TopMenu/Tabs/SearchButton";
constexpr char kChatTab[] = "Clubs/TopMenu/Tabs/ChatButton";
constexpr char kFriends[] = "SearchClub/Bar/FriendsClubButton";
constexpr char kNewClubs[] = "SearchClub/Bar/NewClubsButton";
constexpr char kNameField[] = "SearchClub/Bar/ClubNameInput";
constexpr char kNoResult[] = "SearchClub/Results/NoResult";
constexpr char kInfo[] = "ClubsInformation/Panel";
constexpr char kInfoClose[] = "ClubsInformation/Panel/ButtonClose";
constexpr char kJoin[] = "ClubsInformation/Panel/ButtonSubscribe";
constexpr char kSpinner[] = "SpinnerTopMost";

class ClubSearchJourney : public Journey {
 protected:
  /// Into the clubs screen, as a player in a club, or in none.
  void Launch(bool inAClub = true, const std::string& role = "member", drive::DriveOptions options = {}) {
    ReachOnlineLobby({inAClub ? "club newcomers 42 " + role : "club newcomers 0 member"}, options);
    player().RunFor(1s);
    OpenClubs();
    player().RunFor(1s);
  }
  /// One label of the result rows in sight, from the top.
  std::vector<std::string> Rows(const std::string& label = "Name") {
    return TextsInSight(player(), "SearchClub/Results/", "/Club/" + label);
  }
  void Search(const char* button) {
    player().Tap(button);
    player().RunFor(1s);
  }
  void SearchName(const std::string& typed) {
    player().Tap(kNameField);
    player().Type(typed + "\n");
    player().RunFor(1s);
  }
  /// Taps a club found, and lets its information come in.
  void OpenClub(const std::string& name) {
    player().Tap(name);
    player().RunFor(1s);
  }
  std::string Info(const std::string& text) { return player().Read(std::string(kInfo) + "/" + text); }
};

TEST_F(ClubSearchJourney, TheTabSearchesOnceThenEachKindAndANameShowTheirClubs) {
  Launch();
  EXPECT_EQ(Calls("GetDefaultSearch"), 0u);
  Search(kSearchTab);
  player().RunFor(1s);
  Stage("default");
  EXPECT_EQ(Calls("GetDefaultSearch"), 1u);
  EXPECT_THAT(Rows(), ElementsAre("Le Carré d'Atouts", "Les Trente", "Les As", "Zedivi & Rezedivi"));
  EXPECT_THAT(Rows("Points"), ElementsAre("48,210 points", "25,410 points", "12,345 points", "3,020 points"));
  EXPECT_THAT(Rows("Members/Count"), ElementsAre("3 (max. 30)", "30 (max. 30)", "6 (max. 30)", "3 (max. 30)"));
  // The rows' coats of arms are asked for together.
  EXPECT_EQ(Calls("GetClubsCoatOfArms"), 1u);
  EXPECT_FALSE(player().Sees(kSpinner));
  ExpectUsable();

  // Back to the club and again to the search: nothing more is asked.
  Search(kChatTab);
  Search(kSearchTab);
  EXPECT_EQ(Calls("GetDefaultSearch"), 1u);

  Search(kFriends);
  Stage("friends");
  EXPECT_EQ(Calls("SearchClubByFriend"), 1u);
  EXPECT_THAT(Rows(), ElementsAre("Les As"));
  EXPECT_TRUE(player().Sees("SearchClub/Bar/FriendsClubButton/Mark"));
  EXPECT_THAT(Rows("Friends/Count"), ElementsAre("3 friends"));

  // A second tap within the cool-down of five seconds asks nothing.
  Search(kFriends);
  EXPECT_EQ(Calls("SearchClubByFriend"), 1u);

  Search(kNewClubs);
  EXPECT_THAT(Rows(), ElementsAre("Les Trente", "Zedivi & Rezedivi", "Les As", "Le Carré d'Atouts"));
  EXPECT_TRUE(player().Sees("SearchClub/Bar/NewClubsButton/Mark"));
  EXPECT_FALSE(player().Sees("SearchClub/Bar/FriendsClubButton/Mark"));
  // The configuration shows the friends of every club found, whatever the kind.
  EXPECT_THAT(Rows("Friends/Count"), ElementsAre("0 friends", "0 friends", "3 friends", "0 friends"));

  SearchName("carr");
  Stage("by name");
  const auto byName = driver->StandIn().Calls("SearchClubByName");
  ASSERT_EQ(byName.size(), 1u);
  EXPECT_EQ(byName[0].body["name"].ToText(), "carr");
  EXPECT_THAT(Rows(), ElementsAre("Le Carré d'Atouts"));
  EXPECT_EQ(player().Read(kNameField), "A club's name");

  SearchName("");
  EXPECT_EQ(Calls("SearchClubByName"), 1u);

  // A name searches under the cool-down too.
  player().RunFor(5s);
  SearchName("nobody");
  Stage("no result");
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(player().Sees(kNoResult));
}

// Many clubs found scroll on a small screen; a row that came in sight as the list scrolled is selected by a tap and
// asks for its club.
TEST_F(ClubSearchJourney, EveryClubFoundIsReachedByScrollingOnASmallScreenAndTheLastOneOpens) {
  ReachOnlineLobby({"club newcomers 42 member"}, {.size = {800, 360}, .locale = "fr_FR"});
  player().RunFor(1s);
  OpenClubs();
  std::string clubs;
  for (int club = 1; club <= 20; ++club) {
    clubs += fmt::format(R"({}{{"n":"Club {}","id":{},"coa":"","s":{},"mc":5,"fc":0,"cd":{}}})", club == 1 ? "" : ",",
                         club, 9000 + club, 1000 - club, club);
  }
  Do(R"(standin answer GetDefaultSearch {"l":[)" + clubs + R"(],"rc":20,"srt":0})");
  Search(kSearchTab);
  player().RunFor(1s);
  Stage("many clubs small");
  ExpectUsable();
  std::set<std::string> reached;
  const auto look = [&] {
    for (const std::string& name : Rows()) reached.insert(name);
  };
  look();
  EXPECT_LT(reached.size(), 20u);
  for (int drag = 0; drag < 20 && !reached.contains("Club 20"); ++drag) {
    player().DragBy("Clubs/Sections/SearchClub/Results/List", {0, -100}, 30);
    player().RunFor(1s);
    look();
  }
  Stage("many clubs small scrolled");
  EXPECT_EQ(reached.size(), 20u);

  OpenClub("Club 20");
  const auto asked = driver->StandIn().Calls("GetClubInfo");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().body["clubId"].ToInt64(), 9020);
}

TEST_F(ClubSearchJourney, ALongNameIsCutAndAFailedSearchKeepsTheRows) {
  Launch();
  Search(kSearchTab);
  // The configuration allows 20 characters: the cut keeps the accented letter whole.
  SearchName("Le Carré d'Atouts de la rue");
  const auto byName = driver->StandIn().Calls("SearchClubByName");
  ASSERT_EQ(byName.size(), 1u);
  EXPECT_EQ(byName[0].body["name"].ToText(), "Le Carré d'Atouts de");
  EXPECT_TRUE(Rows().empty());

  Search(kNewClubs);
  const std::vector<std::string> shown = Rows();
  ASSERT_EQ(shown.size(), 4u);
  Do("standin fail SearchClubByFriend always");
  Search(kFriends);
  player().RunFor(30s);
  EXPECT_GE(Calls("SearchClubByFriend"), 1u);
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("told to fail")));
  EXPECT_EQ(Rows(), shown);
  EXPECT_FALSE(player().Sees(kSpinner));
  // The search is usable again.
  Do("standin clear");
  player().RunFor(5s);
  Search(kFriends);
  EXPECT_THAT(Rows(), ElementsAre("Les As"));
}

TEST_F(ClubSearchJourney, AClubTappedShowsItsInformationOnceFetchedAndThePlayerAsksToJoin) {
  Launch(false);
  Search(kSearchTab);
  OpenClub("Les As");
  Stage("information");
  EXPECT_EQ(Calls("GetClubInfo"), 1u);
  EXPECT_EQ(Calls("GetClubOverview"), 1u);
  EXPECT_EQ(Info("Name"), "Les As");
  // Named as the Edit tab names it.
  EXPECT_EQ(Info("ClubId"), Localize("CLUB_MYCLUB_OVERVIEW_CLUB_ID", {{"%CLUB_ID%", "42"}}));
  EXPECT_EQ(Info("Description"), "On joue tous les soirs.");
  EXPECT_EQ(Info("Counts/Members"), "5 members, up to 30");
  EXPECT_EQ(Info("Friends"), "3 of your friends");
  // The members in groups by points, the best first; the player's friends marked.
  EXPECT_TRUE(player().Sees("MemberList/Content/Group0/Member0/Name"));
  EXPECT_TRUE(player().Sees("Group0/Member4/Name"));
  EXPECT_FALSE(player().Sees("Group0/Member5"));
  EXPECT_FALSE(player().Sees("Group1"));
  EXPECT_FALSE(player().Sees(kSpinner));
  ExpectUsable();
  // The president's mark is the one that the club's own screens show.
  const std::vector<drive::SeenNode> seen = player().Screen();
  const auto president = std::ranges::find_if(
      seen, [](const drive::SeenNode& node) { return node.path.ends_with("/Role") && node.text == "President"; });
  ASSERT_NE(president, seen.end());
  EXPECT_EQ(president->node->Parent()->Find("RoleImage")->Get<Image>()->GetSprite(),
            FindSprite("clubs/role_president"));

  // Closed by its button, and again by the back key: the club is not fetched again, nor its overview.
  player().Tap(kInfoClose);
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees(kInfo));
  OpenClub("Les As");
  EXPECT_TRUE(player().Sees(kInfo));
  EXPECT_EQ(Calls("GetClubInfo"), 1u);
  EXPECT_EQ(Calls("GetClubOverview"), 1u);
  player().Back();
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees(kInfo));
  EXPECT_TRUE(player().Sees(kClose));

  OpenClub("Les As");
  EXPECT_EQ(player().Read(kJoin), "Ask to join");
  player().Tap(kJoin);
  player().RunFor(1s);
  Stage("join sent");
  const auto joins = driver->StandIn().Calls("SendJoinClubRequest");
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].body["clubId"].ToInt64(), 42);
  EXPECT_TRUE(player().Sees("Request sent"));
  player().Tap("PopupNotification");
  player().RunFor(1s);

  Do(R"(standin answer SendJoinClubRequest {"s":5})");
  player().Tap(kJoin);
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees("This club is private: it only takes the players it invites."));
}

// However many members a club has, scrolling its information shows each of them once.
TEST_F(ClubSearchJourney, AClubsInformationScrollsThroughEveryMember) {
  ReachOnlineLobby({"club newcomers 42 member"});
  Do("standin club fill 150");
  Do("standin club leave");
  player().RunFor(1s);
  OpenClubs();
  player().RunFor(1s);
  Search(kSearchTab);
  OpenClub("Les As");
  EXPECT_EQ(Info("Counts/Members"), "155 members, up to 30");
  // More members than the list's views hold at once, so that only their reuse shows them all.
  int slots = 0;
  for (const auto& group : player().Wait("ClubsInformation/Panel/MemberList/Content").Children())
    slots += group->ChildCount();
  ASSERT_LT(slots, 155);
  std::set<std::string> names;
  // Short drags, so that a throw never carries a whole screen of columns past at once.
  for (int drag = 0; drag < 240 && names.size() < 155; ++drag) {
    for (const std::string& name : TextsInSight(player(), "ClubsInformation/Panel/MemberList/", "/Name"))
      names.insert(name);
    player().DragBy("ClubsInformation/Panel/MemberList", {-60, 0});
    player().RunFor(0.3s);
  }
  Stage("members-end");
  EXPECT_EQ(names.size(), 155u);
}

// At every size the members' columns share the room beside the club's card: all of a small club's in as many columns
// as it fills, a large club's in as many as fit, scrolling for the rest.
TEST_F(ClubSearchJourney, AClubsInformationFillsItsPanelAtEverySize) {
  Launch(false);
  Search(kSearchTab);
  struct Case {
    const char* club;
    int groups;
  };
  for (const auto& [club, groups] : {Case{"Les As", 1}, Case{"Les Trente", 5}}) {
    OpenClub(club);
    for (const PictureSize size :
         {PictureSize{800, 360}, PictureSize{1024, 768}, PictureSize{1280, 720}, PictureSize{2400, 1080}}) {
      TheScreen().Resize(size);
      player().RunFor(1s);
      const std::string when = fmt::format("{} at {}x{}", club, size.width, size.height);
      const auto seen = [this](const std::string& path) { return InSight(player(), kInfo, path); };
      const auto list = seen("/MemberList");
      const auto card = seen("/Description");
      ASSERT_EQ(list.size(), 1u) << when;
      ASSERT_EQ(card.size(), 1u) << when;
      const Rect room = list[0].rect;
      EXPECT_LT(card[0].rect.max.x, room.min.x) << when;
      // The groups in sight, from the left: they end where the list ends, and none is narrower than a row can be.
      std::vector<Rect> columns;
      for (const auto& slot : seen("/Member0")) columns.push_back(slot.rect);
      std::ranges::sort(columns, {}, [](const Rect& rect) { return rect.min.x; });
      const float pixels = TheScreen().PixelsPerUnit();
      const int fit = std::max(1, static_cast<int>((room.Width() / pixels + 16) / (300 + 16)));
      ASSERT_EQ(std::ssize(columns), std::min(groups, fit)) << when;
      EXPECT_NEAR(columns.front().min.x, room.min.x, 2) << when;
      EXPECT_NEAR(columns.back().max.x, room.max.x, 2) << when;
      for (const Rect& column : columns) EXPECT_GE(column.Width() / pixels, 300 - 0.5f) << when;
      ExpectUsable();
    }
    TheScreen().Resize({1280, 720});
    player().RunFor(1s);
    player().Tap(kInfoClose);
    player().RunFor(1s);
  }
}

TEST_F(ClubSearchJourney, TheJoinButtonFollowsTheClubAndThePlayersOwn) {
  Launch(false);
  Search(kSearchTab);
  OpenClub("Les Trente");
  Stage("full club");
  EXPECT_EQ(player().Read(kJoin), "Club full");
  EXPECT_FALSE(player().CanTap(kJoin));
  player().Tap(kInfoClose);
  player().RunFor(1s);
  // A private club takes no request.
  OpenClub("Le Carré d'Atouts");
  Stage("private club");
  EXPECT_FALSE(player().Sees(kJoin));
}

TEST_F(ClubSearchJourney, APlayerInAClubHasNoJoinButton) {
  Launch();
  Search(kSearchTab);
  OpenClub("Zedivi & Rezedivi");
  EXPECT_EQ(Info("Name"), "Zedivi & Rezedivi");
  EXPECT_FALSE(player().Sees(kJoin));
  player().Tap(kInfoClose);
  player().RunFor(1s);
  OpenClub("Les As");
  EXPECT_FALSE(player().Sees(kJoin));
}

TEST_F(ClubSearchJourney, AFailedFetchOpensNothingAndANewTapAsksAgain) {
  Launch(false);
  Search(kSearchTab);
  Do("standin fail GetClubInfo always");
  OpenClub("Les As");
  player().RunFor(30s);
  Stage("fetch failed");
  EXPECT_FALSE(player().Sees(kInfo));
  EXPECT_FALSE(player().Sees(kSpinner));
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("told to fail")));
  const size_t failed = Calls("GetClubInfo");
  EXPECT_GE(failed, 1u);
  Do("standin clear");
  OpenClub("Les As");
  EXPECT_GT(Calls("GetClubInfo"), failed);
  EXPECT_TRUE(player().Sees(kInfo));

  // A failed join shows the web service's popup and nothing else.
  player().Tap(kInfoClose);
  player().RunFor(1s);
  OpenClub("Zedivi & Rezedivi");
  Do("standin fail SendJoinClubRequest always");
  player().Tap(kJoin);
  player().RunFor(30s);
  TakeErrors();
  EXPECT_FALSE(player().Sees("Request sent"));
  EXPECT_FALSE(player().Sees("Request not sent"));
}

TEST_F(ClubSearchJourney, QuickTapsAndBackKeysLeaveNoCanvasHalfOpen) {
  Launch(false);
  Search(kSearchTab);
  // Opened and closed twice quickly, its close pressed again while it closes: it ends wholly open or put away.
  for (int i = 0; i < 2; ++i) {
    OpenClub("Les As");
    Vec2 close;
    for (const auto& seen : player().Screen()) {
      if (seen.path.ends_with(kInfoClose)) close = seen.rect.Center();
    }
    player().Tap(kInfoClose);
    player().Frames(3);
    player().Click(close);
    player().RunFor(1s);
    if (player().Sees(kInfo)) {
      EXPECT_TRUE(player().CanTap(kInfoClose));
      player().Back();
      player().RunFor(1s);
    }
    EXPECT_FALSE(player().Sees(kInfo));
  }
  // Two panels up: the back key closes the information first, then the clubs screen.
  OpenClub("Les Trente");
  EXPECT_TRUE(player().Sees(kInfo));
  player().Back();
  player().Frames(2);
  // A second press while the information closes asks it again, not the screen below.
  player().Back();
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees(kInfo));
  EXPECT_TRUE(player().Sees(kClose));
  player().Back();
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees(kInfo));
  EXPECT_FALSE(player().Sees(kClose));
  EXPECT_FALSE(player().Sees(kSpinner));
  // And the screen opens again on the search.
  OpenClubs();
  player().RunFor(1s);
  Search(kSearchTab);
  OpenClub("Les As");
  EXPECT_TRUE(player().Sees(kInfo));
}

/// The staff open an applier's history of clubs from the join requests.
class JoinHistoryJourney : public ClubSearchJourney {
 protected:
  void Apply(int uid) {
    Do("standin requests join " + std::to_string(uid));
    player().RunFor(1s);
  }
  void OpenApplications() {
    player().Tap("Clubs/TopMenu/Tabs/MembersButton");
    player().Tap("Members/ClubApplications");
    player().Wait("CanvasClubsJoinRequests/Sheet");
    player().RunFor(1s);
  }
  /// The history control of the request row that names the applier.
  void OpenHistoryOf(const std::string& name) {
    Node* history = nullptr;
    for (const auto& seen : player().Screen()) {
      if (seen.path.find("CanvasClubsJoinRequests/") != std::string::npos && seen.text.starts_with(name))
        history = seen.node->Parent()->Find("History");
    }
    ASSERT_NE(history, nullptr) << name;
    player().Tap(Ref<Node>(*history));
    player().RunFor(1s);
  }
  std::vector<std::string> Memberships(const std::string& label) {
    return TextsInSight(player(), "CanvasUserClubJoinHistory/", "/Membership/" + label);
  }
};

constexpr char kHistory[] = "CanvasUserClubJoinHistory/Panel";
constexpr char kHistoryTitle[] = "CanvasUserClubJoinHistory/Panel/Top/Title";

TEST_F(JoinHistoryJourney, TheStaffSeeAnAppliersClubsOrThatThereAreNone) {
  Launch(true, "president");
  Apply(1011);
  Apply(1012);
  OpenApplications();
  OpenHistoryOf("Marie-Antoinette");
  Stage("history");
  const auto asked = driver->StandIn().Calls("GetUserClubJoinHistory");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].body["userId"].ToInt64(), 1011);
  // The whole name, which the server's limit allows.
  EXPECT_EQ(player().Read(kHistoryTitle), "Marie-Antoinette's clubs");
  EXPECT_THAT(Memberships("Club"), ElementsAre("Zedivi & Rezedivi", "Les Matinaux", "Le Cercle du Jeudi"));
  EXPECT_THAT(Memberships("Role"), ElementsAre("Member", "Deputy", "Member"));
  const auto left = Memberships("LeaveDate");
  ASSERT_EQ(left.size(), 3u);
  EXPECT_EQ(left[0], "Still a member");
  EXPECT_TRUE(std::regex_match(left[1], std::regex(R"(\d+/\d+/\d{4} \d+:\d\d (AM|PM))"))) << left[1];
  EXPECT_FALSE(player().Sees(kSpinner));
  ExpectUsable();

  // Closed by the back key, over the requests, which stay.
  player().Back();
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees(kHistory));
  EXPECT_TRUE(player().Sees("CanvasClubsJoinRequests/Sheet"));

  // A player with no past shows the empty text.
  OpenHistoryOf("Guest 1012");
  Stage("empty history");
  EXPECT_TRUE(player().Sees("This player has never been in a club."));
  EXPECT_TRUE(Memberships("Club").empty());
  player().Tap("CanvasUserClubJoinHistory/Panel/Top/Close");
  player().RunFor(1s);

  // A refusal shows the error popup and opens nothing.
  Do(R"(standin answer GetUserClubJoinHistory {"s":2})");
  OpenHistoryOf("Marie-Antoinette");
  Stage("history error");
  EXPECT_TRUE(player().Sees("History unavailable"));
  EXPECT_FALSE(player().Sees(kHistory));
  EXPECT_FALSE(player().Sees(kSpinner));
}

// A long past scrolls on a small screen, every membership in reach, the last one too.
TEST_F(JoinHistoryJourney, EveryMembershipOfALongHistoryIsReachedByScrollingOnASmallScreen) {
  Launch(true, "president", {.size = {800, 360}, .locale = "fr_FR"});
  Apply(1011);
  OpenApplications();
  std::string memberships;
  for (int club = 1; club <= 12; ++club) {
    memberships += fmt::format(R"({}{{"jdt":{},"ldt":{},"cn":"Club {}","lur":1}})", club == 1 ? "" : ",",
                               1700000000 - club * 100000, 1700000000 - club * 100000 + 50000, club);
  }
  Do(R"(standin answer GetUserClubJoinHistory {"s":1,"l":[)" + memberships + "]}");
  OpenHistoryOf("Marie-Antoinette");
  Stage("long history small");
  ExpectUsable();
  std::set<std::string> reached;
  const auto look = [&] {
    for (const std::string& club : Memberships("Club")) reached.insert(club);
  };
  look();
  EXPECT_LT(reached.size(), 12u);
  for (int drag = 0; drag < 12; ++drag) {
    player().DragBy("CanvasUserClubJoinHistory/Panel/Content/TopList/Root", {0, -100}, 30);
    player().RunFor(1s);
    look();
  }
  Stage("long history small scrolled");
  EXPECT_EQ(reached.size(), 12u);
  EXPECT_TRUE(reached.contains("Club 12"));
}

}  // namespace
}  // namespace zedivi
