#include <algorithm>

#include "journeys/journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

using testing::ElementsAre;

constexpr char kClose[] = "Clubs/TopMenu/Header/CloseButton";
constexpr char kSearchTab[] = "Clubs/TopMenu/Tabs/SearchButton";
constexpr char kChatTab[] = "Clubs/TopMenu/Tabs/ChatButton";
constexpr char kFriends[] = "SearchClub/Bar/FriendsButton";
constexpr char kNewClubs[] = "SearchClub/Bar/NewClubsButton";
constexpr char kNameField[] = "SearchClub/Bar/NameField";
constexpr char kNoResult[] = "SearchClub/Results/NoResult";

class ClubSearchJourney : public Journey {
 protected:
  void Launch() {
    Prepare({.online = true});
    Do("standin player tutorialsSeen [1,2,6]");
    Start();
    PlayAsGuest();
    WaitForChooser();
    player().RunFor(1s);
    player().Tap("TopMenu/Buttons/Burger");
    player().Tap("Online/Clubs");
    player().Wait(kClose);
    player().RunFor(1s);
  }
  size_t Calls(const std::string& name) { return driver->StandIn().Calls(name).size(); }
  /// One label of the result rows in sight, from the top.
  std::vector<std::string> Rows(const std::string& label = "Name") {
    std::vector<drive::SeenNode> rows;
    for (const auto& seen : player().Screen()) {
      if (seen.path.find("SearchClub/Results/") != std::string::npos && seen.path.ends_with("/Club/" + label))
        rows.push_back(seen);
    }
    std::ranges::sort(rows, {}, [](const drive::SeenNode& seen) { return seen.rect.min.y; });
    std::vector<std::string> texts;
    for (const auto& seen : rows) texts.push_back(seen.text);
    return texts;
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
};

TEST_F(ClubSearchJourney, TheTabSearchesOnceThenEachKindAndANameShowTheirClubs) {
  Launch();
  EXPECT_EQ(Calls("GetDefaultSearch"), 0u);
  Search(kSearchTab);
  Stage("default");
  EXPECT_EQ(Calls("GetDefaultSearch"), 1u);
  EXPECT_THAT(Rows(), ElementsAre("Le Carré d'Atouts", "Les As", "Zedivi & Rezedivi"));
  EXPECT_THAT(Rows("Points"), ElementsAre("48,210 points", "12,345 points", "3,020 points"));
  EXPECT_THAT(Rows("Members/Count"), ElementsAre("3/30", "6/30", "3/30"));
  ExpectUsable();

  // Back to the club and again to the search: nothing more is asked.
  Search(kChatTab);
  Search(kSearchTab);
  EXPECT_EQ(Calls("GetDefaultSearch"), 1u);

  Search(kFriends);
  Stage("friends");
  EXPECT_EQ(Calls("SearchClubByFriend"), 1u);
  EXPECT_THAT(Rows(), ElementsAre("Les As"));
  EXPECT_TRUE(player().Sees("SearchClub/Bar/FriendsButton/Mark"));
  EXPECT_THAT(Rows("Friends/Count"), ElementsAre("3 friends"));

  // A second tap within the cool-down of five seconds asks nothing.
  Search(kFriends);
  EXPECT_EQ(Calls("SearchClubByFriend"), 1u);

  Search(kNewClubs);
  EXPECT_THAT(Rows(), ElementsAre("Zedivi & Rezedivi", "Les As", "Le Carré d'Atouts"));
  EXPECT_TRUE(player().Sees("SearchClub/Bar/NewClubsButton/Mark"));
  EXPECT_FALSE(player().Sees("SearchClub/Bar/FriendsButton/Mark"));
  // The configuration shows the friends of every club found, whatever the kind.
  EXPECT_THAT(Rows("Friends/Count"), ElementsAre("0 friends", "3 friends", "0 friends"));

  SearchName("carr");
  Stage("by name");
  const auto byName = driver->StandIn().Calls("SearchClubByName");
  ASSERT_EQ(byName.size(), 1u);
  EXPECT_EQ(byName[0].body["name"].ToText(), "carr");
  EXPECT_THAT(Rows(), ElementsAre("Le Carré d'Atouts"));
  EXPECT_EQ(player().Read(kNameField), "A club's name");

  SearchName("");
  EXPECT_EQ(Calls("SearchClubByName"), 1u);

  SearchName("nobody");
  Stage("no result");
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(player().Sees(kNoResult));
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
  Do("standin fail SearchClubByFriend always");
  Search(kFriends);
  player().RunFor(30s);
  EXPECT_GE(Calls("SearchClubByFriend"), 1u);
  EXPECT_THAT(Rows(), ElementsAre("Zedivi & Rezedivi", "Les As", "Le Carré d'Atouts"));
  // The search is usable again.
  Do("standin clear");
  player().RunFor(5s);
  Search(kFriends);
  EXPECT_THAT(Rows(), ElementsAre("Les As"));
}

}  // namespace
}  // namespace zedivi
