#include <algorithm>

#include "journeys/journey.h"
#include "standin/stand_in.h"
#include "standin/world.h"

namespace zedivi {
namespace {

constexpr char kShop[] = "CanvasBoostersShop/Panel";
constexpr char kInfos[] = "ClubsBooster/Panel";

class ClubShopsJourney : public Journey {
 protected:
  void Launch(std::initializer_list<std::string> scenario = {}) {
    Prepare({.online = true});
    Do("standin player tutorialsSeen [1,2,6]");
    for (const std::string& line : scenario) Do("standin " + line);
    Start();
    PlayAsGuest();
    WaitForChooser();
    player().RunFor(1s);
    player().Tap("TopMenu/Buttons/Burger");
    player().Tap("Online/Clubs");
    player().Wait("Clubs/TopMenu/Header/CloseButton");
    player().Tap("Clubs/TopMenu/Tabs/ActionsButton");
    player().RunFor(1s);
  }
  void OpenShop() {
    player().Tap("Journal/Boosters/BuyButton");
    player().Wait(kShop);
    player().RunFor(1s);
  }
  size_t Calls(const std::string& name) { return driver->StandIn().Calls(name).size(); }
  int Chips() { return driver->StandIn().Shared<standin::World>().Me().chips; }
  /// The product views in sight, from the left: the node of each one's part.
  std::vector<drive::SeenNode> Products(const std::string& part) {
    std::vector<drive::SeenNode> found;
    for (const auto& seen : player().Screen()) {
      if (seen.path.find("CanvasBoostersShop/") != std::string::npos && seen.path.ends_with("/Card/" + part)) {
        found.push_back(seen);
      }
    }
    std::ranges::sort(found, {}, [](const drive::SeenNode& seen) { return seen.rect.min.x; });
    return found;
  }
};

TEST_F(ClubShopsJourney, ABoosterBoughtWithChipsCostsTheLevelShown) {
  Launch();
  OpenShop();
  Stage("boosters shop");
  EXPECT_EQ(Calls("GetBoosterList"), 1u);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  // The personal booster first, then the club's by price; the one paid with money at the store's price.
  auto titles = Products("Band/Title");
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_EQ(titles[0].text, "Personal booster");
  EXPECT_EQ(Products("Buy/Price/Amount")[1].text, "4.99€");

  player().Tap(Products("Quantity/More")[0].node);
  player().RunFor(500ms);
  Stage("quantity 5");
  EXPECT_EQ(Products("Quantity/Value")[0].text, "5");
  EXPECT_EQ(Products("Buy/Price/Amount")[0].text, "920");
  EXPECT_EQ(Products("Discount/Text")[0].text, "- 8%");

  const int before = Chips();
  player().Tap(Products("Buy")[0].node);
  player().Wait("Booster bought");
  player().RunFor(1s);
  Stage("booster bought");
  const auto bought = driver->StandIn().Calls("BuyBooster");
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].body["quantity"].ToInt(), 5);
  EXPECT_EQ(Chips(), before - 920);
  // A bonus of 50 % is a multiplier of 1.5, not a whole number.
  EXPECT_TRUE(player().Sees("Your score multiplier of x1.5 runs for 5 days, for you alone."));
  EXPECT_FALSE(player().Sees(kShop));
}

TEST_F(ClubShopsJourney, WithoutEnoughChipsTheClubsCloseAndThePopupLeadsToTheChipsShop) {
  Launch({"player chips 100"});
  OpenShop();
  player().Tap(Products("Buy")[0].node);
  player().Wait("You do not have enough chips for this booster.");
  player().RunFor(1s);
  Stage("not enough chips");
  EXPECT_FALSE(player().Sees(kShop));
  EXPECT_FALSE(player().Sees("Clubs/TopMenu/Header/CloseButton"));
  player().Tap("OK");
  player().Wait("CanvasShop");
}

TEST_F(ClubShopsJourney, TheRunningBoostersShowTheirMultiplierAndTheShopOpensFromThem) {
  Launch({"club booster 1001 100 3600 collective"});
  player().Tap("Journal/Boosters/BoosterCurrent");
  player().Wait(kInfos);
  player().RunFor(1s);
  Stage("boosters information");
  EXPECT_EQ(player().Read("ClubsBooster/Panel/Reminder/TimeInfos/Badge/Value"), "X2");
  EXPECT_TRUE(player().Sees("Club booster +100%"));
  EXPECT_TRUE(player().Sees("Your boosters raise every point that you score for the club."));

  player().Back();
  player().WaitGone(kInfos);
  player().Tap("Journal/Boosters/BoosterCurrent");
  player().Wait(kInfos);
  player().Tap("ClubsBooster/Panel/BtnBoosterShop");
  player().Wait(kShop);
  EXPECT_EQ(Calls("GetBoosterList"), 1u);
}

TEST_F(ClubShopsJourney, AFailedCatalogueLeavesTheShopClosedAndOpenableAgain) {
  Launch({"fail GetBoosterList"});
  player().Tap("Journal/Boosters/BuyButton");
  player().RunFor(3s);
  TakeErrors();
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_FALSE(player().Sees(kShop));
  Do("standin clear");
  OpenShop();
  EXPECT_EQ(Products("Buy").size(), 3u);
}

}  // namespace
}  // namespace zedivi
