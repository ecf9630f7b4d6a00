#include <algorithm>
#include <set>

#include "engine/canvas/screen.h"
#include "journeys/journey.h"
#include "standin/kits/simulated_kits.h"
#include "standin/kits/simulated_store.h"
#include "standin/stand_in.h"
#include "standin/world.h"

namespace zedivi {
namespace {

// A panel in sight is how the tests tell an open shop from a closed one, so the paths name the
// panel and not the canvas alone.
constexpr char kShop[] = "CanvasBoostersShop/Panel";
constexpr char kInfos[] = "ClubsBooster/Panel";
constexpr char kLicences[] = "CanvasLicencePackShop/Panel";

// The fixture keeps no state of its own: chips, calls and products are read afresh from the server
// or the screen at each use, so a value to compare with must be read before the tap that changes
// it.
class ClubShopsJourney : public Journey {
 protected:
  // Ends on the actions tab, where the journal and its booster buttons are; the scenario is handed
  // over on the way to the lobby, before the clubs open.
  void Launch(std::initializer_list<std::string> scenario = {}, drive::DriveOptions options = {}) {
    ReachOnlineLobby(scenario, options);
    player().RunFor(1s);
    OpenClubs();
    player().Tap("Clubs/TopMenu/Tabs/ActionsButton");
    player().RunFor(1s);
  }
  // Needs the actions tab in front. It waits for the panel, so a test whose shop is meant to stay
  // closed has to tap the button itself.
  void OpenShop() {
    player().Tap("Journal/Boosters/BuyButton");
    player().Wait(kShop);
    player().RunFor(1s);
  }
  // The balance held by the server's world, not the label on screen, so a difference shows what
  // was really charged.
  int Chips() { return driver->StandIn().Shared<standin::World>().Me().chips; }
  // Works from either tab, since it changes tab only when the button is out of sight. It leaves
  // the members tab in front: the journal has to be brought back before its buttons are tapped
  // again.
  void OpenLicenceShop() {
    if (!player().Sees("Members/LicencePack/BuyButton")) player().Tap("Clubs/TopMenu/Tabs/MembersButton");
    player().Tap("Members/LicencePack/BuyButton");
    player().Wait(kLicences);
    player().RunFor(1s);
  }
  /// The product views in sight, from the left: the node of each one's part.
  std::vector<drive::SeenNode> Products(const std::string& part, const std::string& shop = "CanvasBoostersShop/") {
    std::vector<drive::SeenNode> found;
    for (const auto& seen : player().Screen()) {
      // The shop's name keeps one shop's cards apart from the other's. The part must end the path:
      // "Buy" finds the button itself and not its "Buy/Price/Amount".
      if (seen.path.find(shop) != std::string::npos && seen.path.ends_with("/Card/" + part)) {
        found.push_back(seen);
      }
    }
    // Places are counted by the left edge and not by the order of the screen's nodes. A card
    // without that part in sight leaves no gap, so an index names the same card in two calls only
    // if the cards to its left show both parts.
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

  // One tap moves to the next level on offer, from which the quantity becomes 5 at once; the price
  // and the discount must follow it. 920 is what 8 % off 1,000 leaves.
  player().Tap(Products("Quantity/More")[0].node);
  player().RunFor(500ms);
  Stage("quantity 5");
  EXPECT_EQ(Products("Quantity/Value")[0].text, "5");
  EXPECT_EQ(Products("Buy/Price/Amount")[0].text, "920");
  EXPECT_EQ(Products("Discount/Text")[0].text, "- 8%");

  // Read before the tap, as the purchase changes it; the 920 shown must be the 920 taken.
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
  // A purchase with chips closes the shop, whereas one paid with money leaves it open.
  EXPECT_FALSE(player().Sees(kShop));
}

TEST_F(ClubShopsJourney, TwoPurchasesBeforeTheirAnswersEachCostTheirOwnLevel) {
  // The stall holds back the answer to the first tap, so the answers arrive in the opposite order
  // to the purchases.
  Launch({"stall BuyBooster 1 2"});
  OpenShop();
  // Both buttons are found before the first tap, so that the second tap follows with no wait in
  // which an answer could close the shop.
  const auto buys = Products("Buy");
  player().Tap(buys[0].node);
  player().Tap(buys[2].node);
  player().RunFor(4s);
  Stage("two purchases");
  EXPECT_EQ(Calls("BuyBooster"), 2u);
  // The quick answer, of the club's booster, shows first; the other does not take its click's level.
  EXPECT_TRUE(player().Sees("Your score multiplier of x2 runs for 1 hour, for the whole club."));
  // The popups come one after the other, and the next may show only once the first is gone; the
  // loop therefore goes on until none is in sight.
  while (player().Sees("PopupNotification")) {
    player().Tap("PopupNotification");
    player().RunFor(1s);
  }
  player().Tap("Clubs/TopMenu/Header/CloseButton");
  player().RunFor(2s);
  // Read on the screen behind the clubs once both answers are in: a level charged for the wrong
  // booster would leave another sum.
  EXPECT_EQ(player().Read("Chips"), "4,300");
}

TEST_F(ClubShopsJourney, WithoutEnoughChipsTheClubsCloseAndThePopupLeadsToTheChipsShop) {
  // 100 chips are fewer than the first booster costs, so the server's refusal is for want of
  // chips.
  Launch({"player chips 100"});
  OpenShop();
  player().Tap(Products("Buy")[0].node);
  player().Wait("You do not have enough chips for this booster.");
  player().RunFor(1s);
  Stage("not enough chips");
  EXPECT_FALSE(player().Sees(kShop));
  EXPECT_FALSE(player().Sees("Clubs/TopMenu/Header/CloseButton"));
  player().Tap("PopupNotification");
  player().Wait("CanvasShop");

  // Only a want of chips leads there: a later failure of another kind leaves the player in the clubs.
  player().Tap("CanvasShop/Header/Close");
  player().WaitGone("CanvasShop/Header/Close");
  // The player still has too few chips, so the answer is scripted: without it the same tap would
  // be refused for the chips again and lead to their shop.
  Do("standin answer Clubs/BuyBooster {\"s\":3}");
  OpenClubs();
  player().Tap("Clubs/TopMenu/Tabs/ActionsButton");
  OpenShop();
  player().Tap(Products("Buy")[0].node);
  player().Wait("This booster is no longer on sale.");
  player().Tap("PopupNotification");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("CanvasShop/Header/Close"));
  EXPECT_TRUE(player().Sees("Clubs/TopMenu/Header/CloseButton"));
}

TEST_F(ClubShopsJourney, TheRunningBoostersShowTheirMultiplierAndTheShopOpensFromThem) {
  Launch({"club booster 1001 100 3600 collective"});
  player().Tap("Journal/Boosters/BoosterCurrent");
  player().Wait(kInfos);
  player().RunFor(1s);
  Stage("boosters information");
  // The scenario's bonus of 100 % gives a multiplier of 1 + 100/100 = 2, while the row names the
  // bonus itself.
  EXPECT_EQ(player().Read("ClubsBooster/Panel/Reminder/TimeInfos/Badge/Value"), "X2");
  EXPECT_TRUE(player().Sees("Club booster +100%"));
  EXPECT_TRUE(player().Sees("Your boosters raise every point that you score for the club."));

  player().Back();
  player().WaitGone(kInfos);
  player().Tap("Journal/Boosters/BoosterCurrent");
  player().Wait(kInfos);
  player().Tap("ClubsBooster/Panel/BtnBoosterShop");
  player().Wait(kShop);
  // Two openings of the information and one of the shop cost a single fetch of the catalogue.
  EXPECT_EQ(Calls("GetBoosterList"), 1u);
}

TEST_F(ClubShopsJourney, EveryRunningBoosterIsReachedByScrollingOnASmallScreen) {
  // Each booster has its own percentage because the rows are told apart by their text: two alike
  // would count as one in the set.
  Launch({"club booster 1001 10 3600 collective", "club booster 1002 20 3600 collective",
          "club booster 1003 30 3600 collective", "club booster 1004 40 3600 collective",
          "club booster 1005 50 3600 collective", "club booster 1006 60 3600 collective"},
         {.size = {800, 360}});
  player().Tap("Journal/Boosters/BoosterCurrent");
  player().Wait(kInfos);
  player().RunFor(1s);
  Stage("boosters information small");
  ExpectUsable();
  std::set<std::string> reached;
  const auto look = [&] {
    for (const std::string& name : TextsInSight(player(), "ClubsBooster/", "/Row/Name")) reached.insert(name);
  };
  look();
  // If all six showed at once, the drags below would prove nothing.
  EXPECT_LT(reached.size(), 6u);
  for (int drag = 0; drag < 6; ++drag) {
    player().DragBy("ClubsBooster/Panel/List/Rows", {0, -150});
    player().RunFor(1s);
    look();
  }
  Stage("boosters information small scrolled");
  EXPECT_EQ(reached.size(), 6u);
  EXPECT_TRUE(reached.contains("Club booster +60%"));
}

TEST_F(ClubShopsJourney, WhenTheLastBoosterEndsTheInformationSaysSoAndItsButtonOpensTheShop) {
  // The booster runs for 40 seconds, so the 45 seconds below outlast it while the information
  // stays open.
  Launch({"club booster 1001 100 40 collective"});
  player().Tap("Journal/Boosters/BoosterCurrent");
  player().Wait(kInfos);
  player().RunFor(45s);
  Stage("no booster left");
  EXPECT_TRUE(player().Sees("No booster is running."));
  EXPECT_FALSE(player().Sees("Club booster +100%"));
  player().Tap("ClubsBooster/Panel/Top/ButtonClose");
  player().WaitGone(kInfos);
  // The same button that opened the information now opens the shop, as no booster is left to show.
  player().Tap("Journal/Boosters/BoosterCurrent");
  player().Wait(kShop);
  EXPECT_FALSE(player().Sees(kInfos));
}

TEST_F(ClubShopsJourney, ShopsOpenedAndClosedQuicklyEndClosedAndOpenAgain) {
  Launch({"club booster 1001 100 3600 collective"});
  // The second round opens the shop two frames after the first began to close it, so an opening
  // meets a closing still under way.
  for (int i = 0; i < 2; ++i) {
    OpenShop();
    player().Back();
    player().Frames(2);
  }
  // A tap during the closing reaches nothing behind the shop.
  const drive::SeenNode infos = player().Screen().front();
  player().Click(infos.rect.min);
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees(kShop));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));

  // The back key with two panels up closes the upper one first.
  player().Tap("Journal/Boosters/BoosterCurrent");
  player().Wait(kInfos);
  player().Tap("ClubsBooster/Panel/BtnBoosterShop");
  player().Wait(kShop);
  player().RunFor(1s);
  player().Back();
  player().WaitGone(kShop);
  EXPECT_TRUE(player().Sees(kInfos));
  player().Back();
  player().WaitGone(kInfos);
  EXPECT_TRUE(player().Sees("Clubs/TopMenu/Header/CloseButton"));

  // The same for the licence shop, closed this time by its own button instead of the back key.
  for (int i = 0; i < 2; ++i) {
    OpenLicenceShop();
    player().Tap("CanvasLicencePackShop/Panel/Top/ButtonClose");
    player().Frames(2);
  }
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees(kLicences));
  OpenLicenceShop();
  EXPECT_EQ(Products("Buy", "CanvasLicencePackShop/").size(), 3u);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
}

TEST_F(ClubShopsJourney, AFailedCatalogueLeavesTheShopClosedAndOpenableAgain) {
  Launch({"fail GetBoosterList"});
  // Tapped directly, because OpenShop would wait for a panel that the failed call never brings.
  player().Tap("Journal/Boosters/BuyButton");
  player().RunFor(3s);
  TakeErrors();
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_FALSE(player().Sees(kShop));
  // With the failure lifted, the next opening must ask for the catalogue again and show its three
  // products.
  Do("standin clear");
  OpenShop();
  EXPECT_EQ(Products("Buy").size(), 3u);
}

TEST_F(ClubShopsJourney, TheBoosterPaidWithMoneyIsBoughtAtTheStoreAndACancelKeepsTheShop) {
  Launch();
  OpenShop();
  // A reference is needed: the outcomes must reach the store that the game uses, not a copy of it.
  auto& store = *driver->Kits().store;
  // One outcome is queued, for the first purchase only. The second finds the queue empty and goes
  // through.
  store.outcomes.push_back(standin::PurchaseOutcome::IsCancelled);
  player().Tap(Products("Buy")[1].node);
  player().Wait("The payment did not go through. You have not been charged.");
  Stage("booster store cancelled");
  TakeErrors();
  player().Tap("PopupNotification");
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees(kShop));

  player().Tap(Products("Buy")[1].node);
  player().Wait("Your score multiplier of x2 runs for 1 day, for the whole club.");
  Stage("booster paid with money");
  player().Tap("PopupNotification");
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees(kShop));
  // BuyBooster is the call for chips; a payment through the store never makes it.
  EXPECT_EQ(Calls("BuyBooster"), 0u);
}

// A store that cannot sell the product fails while the purchase starts: the purchase service's own popup says so,
// and the shop adds no second one that says the opposite, nor cancels the licence pack's purchase record.
class StoreRefusesJourney : public ClubShopsJourney {
 protected:
  // Hides the base's Launch, so the base's must be called by its qualified name or this one would
  // call itself. The products go from the store's catalogue once the clubs are open, while the
  // server still offers them in the shops.
  void Launch() {
    ClubShopsJourney::Launch();
    auto& store = *driver->Kits().store;
    store.catalogue.erase("zedivi.product.1501");
    store.catalogue.erase("zedivi.product.1601");
  }
  // Looks for the shop's popup twice: beside the service's own, and after that one is dismissed,
  // when a popup waiting behind it would show. The two seconds each time give a late one the
  // chance to appear.
  void ExpectOnlyTheServicesPopup() {
    player().Wait("Purchase not completed");
    player().RunFor(2s);
    TakeErrors();
    EXPECT_FALSE(player().Sees(kThirdParty));
    player().Tap("PopupNotification");
    player().RunFor(2s);
    EXPECT_FALSE(player().Sees(kThirdParty));
    EXPECT_FALSE(player().Sees("Purchase not completed"));
    // The failure comes before the store counts a purchase as started.
    EXPECT_EQ(driver->Kits().store->purchasesStarted, 0);
  }
  static constexpr char kThirdParty[] = "The payment did not go through. You have not been charged.";
};

TEST_F(StoreRefusesJourney, ABoosterPaidWithMoney) {
  Launch();
  OpenShop();
  player().Tap(Products("Buy")[1].node);
  ExpectOnlyTheServicesPopup();
  EXPECT_TRUE(player().Sees(kShop));
}

TEST_F(StoreRefusesJourney, ALicencePackPaidWithMoney) {
  Launch();
  OpenLicenceShop();
  player().Tap(Products("Buy", "CanvasLicencePackShop/")[2].node);
  ExpectOnlyTheServicesPopup();
  // The server's record is made before the store is asked, so there is one even though nothing was
  // started at the store.
  EXPECT_EQ(Calls("InitPurchase"), 1u);
  EXPECT_EQ(Calls("UpdatePurchaseStatus"), 0u);
}

using Pack = std::vector<drive::SeenNode>;

// On a small screen the products run past the panel's edge; dragging brings each one in.
TEST_F(ClubShopsJourney, EveryProductOfBothShopsIsReachedByScrollingOnASmallScreen) {
  // Six more products on top of the usual three make the nine that each shop is expected to show.
  Launch({"shops more 6"}, {.size = {800, 360}, .locale = "fr_FR"});
  for (const std::string shop : {"CanvasBoostersShop", "CanvasLicencePackShop"}) {
    SCOPED_TRACE(shop);
    // The boosters come first because Launch ends on their tab; the licence shop's helper changes
    // tab by itself.
    shop == "CanvasBoostersShop" ? OpenShop() : OpenLicenceShop();
    Stage(shop + " small");
    ExpectUsable();
    const std::string list = shop + "/Panel/List/Area/LimitLeft/Products";
    // Each product by its price, once its buy button could be pressed.
    std::set<std::string> reached;
    const auto look = [&] {
      const auto prices = Products("Buy/Price/Amount", shop + "/");
      for (const auto& buy : Products("Buy", shop + "/")) {
        if (!buy.tap) continue;
        for (const auto& price : prices) {
          if (price.path.starts_with(buy.path + "/")) reached.insert(price.text);
        }
      }
    };
    look();
    EXPECT_LT(reached.size(), 9u);
    for (int drag = 0; drag < 8; ++drag) {
      // Dragging to the left brings in the products past the right edge; the second that follows
      // lets the list come to rest before it is read.
      player().DragBy(list, {-300, 0});
      player().RunFor(1s);
      look();
    }
    Stage(shop + " small scrolled");
    // The products are counted by the text of their prices, so the nine need nine different
    // prices.
    EXPECT_EQ(reached.size(), 9u);
    // The shop must be gone before the next round taps a button that lies behind it.
    player().Back();
    player().WaitGone(shop + "/Panel");
  }
}

TEST_F(ClubShopsJourney, ALicencePackBoughtWithChipsInTheServersOrder) {
  Launch();
  OpenLicenceShop();
  Stage("licence shop");
  EXPECT_EQ(Calls("GetLicencePackList"), 1u);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  const Pack counts = Products("Count", "CanvasLicencePackShop/");
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts[0].text, "5");
  EXPECT_EQ(Products("Word", "CanvasLicencePackShop/")[0].text, "licenses");
  EXPECT_EQ(Products("Buy/Price/Amount", "CanvasLicencePackShop/")[0].text, "1,500");
  EXPECT_EQ(Products("Buy/Price/Amount", "CanvasLicencePackShop/")[2].text, "4.99€");
  EXPECT_TRUE(player().Sees("Each license makes room for one more member, up to 30 members."));

  const int before = Chips();
  player().Tap(Products("Buy", "CanvasLicencePackShop/")[0].node);
  player().Wait("Your club has 5 more licenses.");
  Stage("licences bought");
  const auto bought = driver->StandIn().Calls("BuyLicencePack");
  ASSERT_EQ(bought.size(), 1u);
  // The request names the product by the server's id, not by its place in the shop.
  EXPECT_EQ(bought[0].body["productId"].ToInt(), 11);
  EXPECT_EQ(Chips(), before - 1500);
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees(kLicences));
}

// The group message of a purchase tells the licences bought, which the club adds to those it had.
TEST_F(ClubShopsJourney, BoughtLicencesAreAddedToTheClubsAndTheJournalTellsThoseBought) {
  Launch();
  OpenLicenceShop();
  // Read with the shop open, from the button on the members tab behind it, to have the count from
  // before the purchase.
  EXPECT_EQ(player().Read("LicencePack/BuyButton/Face/Label"), "10 licenses");
  player().Tap(Products("Buy", "CanvasLicencePackShop/")[0].node);
  player().Wait("Your club has 5 more licenses.");
  player().Tap("PopupNotification");
  player().WaitGone(kLicences);
  player().RunFor(1s);
  Stage("licences added");
  // The 10 licences and the 5 bought make 15; a message taken as the club's new total would show 5
  // here.
  EXPECT_EQ(player().Read("LicencePack/BuyButton/Face/Label"), "15 licenses");
  player().Tap("Clubs/TopMenu/Tabs/ActionsButton");
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees("Guest 5001 bought 5 licenses for the club."));
}

// A club-mate's licence purchase asks for the catalogue again from an opening until the shop has closed with its
// products; a shop closed before its products came still asks, and stays closed.
TEST_F(ClubShopsJourney, ALicenceMessageAsksForTheCatalogueAgainOnlyWhileTheShopIsOpen) {
  // Another member's purchase, told to the group by a message alone: no purchase is made here, so
  // a further fetch can only come from the message.
  const auto purchased = [&] {
    Do(R"(standin chat group club_licence_purchased {"clubId":42,"licenceCount":5,"purchaserId":1001})");
    player().RunFor(1s);
  };
  Launch({"fail GetLicencePackList"});
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  // Tapped directly, as OpenLicenceShop would wait for a panel that the failed fetch keeps away.
  player().Tap("Members/LicencePack/BuyButton");
  player().RunFor(3s);
  TakeErrors();
  EXPECT_FALSE(player().Sees(kLicences));
  Do("standin clear");
  purchased();
  // The failed opening made the first fetch and the message the second.
  EXPECT_EQ(Calls("GetLicencePackList"), 2u) << "closed before its products came";
  EXPECT_FALSE(player().Sees(kLicences));

  OpenLicenceShop();
  purchased();
  // The opening adds the third fetch and the message the fourth; the message after the closing
  // must leave the count at four.
  EXPECT_EQ(Calls("GetLicencePackList"), 4u);
  EXPECT_EQ(Products("Buy", "CanvasLicencePackShop/").size(), 3u);
  player().Tap("CanvasLicencePackShop/Panel/Top/ButtonClose");
  player().WaitGone(kLicences);
  purchased();
  EXPECT_EQ(Calls("GetLicencePackList"), 4u) << "closed with its products";
  EXPECT_FALSE(player().Sees(kLicences));
}

// A window given another shape centres the products again, for the canvas's new width.
TEST_F(ClubShopsJourney, AResizedWindowCentresTheProductsAgain) {
  Launch();
  OpenLicenceShop();
  // How much more room the products leave on their left than on their right, under the description that spans the
  // list.
  const auto lean = [&] {
    const auto across = InSight(player(), "CanvasLicencePackShop/", "/List/MaxMemberCountText");
    const Pack buys = Products("Buy", "CanvasLicencePackShop/");
    EXPECT_EQ(across.size(), 1u);
    EXPECT_EQ(buys.size(), 3u);
    // Without products there is no first or last button to measure; the checks above have already
    // failed the test by then.
    if (across.size() != 1 || buys.empty()) return 0.f;
    // The left gap less the right gap. With the list from 100 to 900 and the buttons from 250 to
    // 750 it is 150 - 150 = 0; products shifted 20 to the right would give 40.
    return (buys.front().rect.min.x - across[0].rect.min.x) - (across[0].rect.max.x - buys.back().rect.max.x);
  };
  // Measured before the resizing, as the test compares the two leans and does not ask for a lean
  // of zero.
  const float wide = lean();
  TheScreen().Resize({1024, 768});
  player().RunFor(1s);
  EXPECT_NEAR(lean(), wide, 16);
}

TEST_F(ClubShopsJourney, ALicencePackBeyondTheMaximumIsRefusedAndAFullClubIsOfferedNone) {
  // 28 licences and the pack's 5 would make 33, past the 30 that a club may have.
  Launch({"club licences 28"});
  OpenLicenceShop();
  player().Tap(Products("Buy", "CanvasLicencePackShop/")[0].node);
  player().Wait("This pack would take your club past the most licenses that a club may have.");
  Stage("licences refused");
  player().Tap("PopupNotification");
  player().WaitGone(kLicences);

  // Set while the shop is closed, so that the next opening finds the club at its maximum and shows
  // a sentence in place of the products.
  Do("standin club licences 30");
  player().Tap("Members/LicencePack/BuyButton");
  player().Wait(kLicences);
  player().RunFor(1s);
  Stage("no licence on sale");
  EXPECT_TRUE(player().Sees("Your club already has every license that a club may have."));
  EXPECT_TRUE(Products("Buy", "CanvasLicencePackShop/").empty());
}

TEST_F(ClubShopsJourney, ALicencePackPaidWithMoneyIsRecordedAndACancelIsToldToTheServer) {
  Launch();
  OpenLicenceShop();
  auto& store = *driver->Kits().store;
  store.outcomes.push_back(standin::PurchaseOutcome::IsCancelled);
  player().Tap(Products("Buy", "CanvasLicencePackShop/")[2].node);
  player().Wait("The payment did not go through. You have not been charged.");
  Stage("licences store cancelled");
  TakeErrors();
  // The calls are copied out before the second purchase, so this count concerns the cancelled one
  // alone.
  const auto updates = driver->StandIn().Calls("UpdatePurchaseStatus");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].body["purchaseStatus"].ToInt(), 2);
  EXPECT_EQ(updates[0].body["purchaseId"].ToText(), "club-1");
  player().Tap("PopupNotification");
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees(kLicences));

  player().Tap(Products("Buy", "CanvasLicencePackShop/")[2].node);
  player().Wait("Your club has 10 more licenses.");
  Stage("licences paid with money");
  // Each attempt makes a record of its own, two in all, but only the cancelled one sends a status:
  // the count is still one after the purchase that went through.
  EXPECT_EQ(Calls("InitPurchase"), 2u);
  EXPECT_EQ(Calls("UpdatePurchaseStatus"), 1u);
  player().Tap("PopupNotification");
  player().WaitGone(kLicences);
}

// The store's failure cancels the record by the id that the server gave, even an empty one.
TEST_F(ClubShopsJourney, ALicencePackRecordWithoutAnIdIsCancelledByTheIdGiven) {
  // The scripted answer lets the test choose the record's id: what it gives as "pid" must come
  // back as "purchaseId" in the status call.
  Launch({R"(answer InitPurchase {"ps":1,"pid":"","pit":6})"});
  OpenLicenceShop();
  driver->Kits().store->outcomes.push_back(standin::PurchaseOutcome::IsCancelled);
  player().Tap(Products("Buy", "CanvasLicencePackShop/")[2].node);
  player().Wait("The payment did not go through. You have not been charged.");
  // Leaves time for a repeated record or status call, which the counts below would then show.
  player().RunFor(2s);
  TakeErrors();
  EXPECT_EQ(Calls("InitPurchase"), 1u);
  const auto updates = driver->StandIn().Calls("UpdatePurchaseStatus");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].body["purchaseId"].ToText(), "");
}

}  // namespace
}  // namespace zedivi
