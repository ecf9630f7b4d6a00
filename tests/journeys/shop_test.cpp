#include "engine/scene/scenes.h"
#include "foundation/localization/localize.h"
#include "journeys/journey.h"
#include "lobby/menus/chips_amount_controller.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "standin/web/web_area.h"
#include "standin/world.h"

namespace zedivi {
namespace {

using testing::ElementsAre;

constexpr char kQuit[] = "CanvasShop/Header/Close";

class ShopJourney : public Journey {
 protected:
  void Launch(drive::DriveOptions options = {}, std::initializer_list<std::string> scenario = {}) {
    options.online = true;
    Prepare(std::move(options));
    Do("standin player tutorialsSeen [1,2,6]");
    for (const std::string& line : scenario) Do("standin " + line);
    Start();
    for (const char* button : {"Guest", "StayGuest", "Collect"}) player().Tap(button);
    player().WaitUntil("the chooser", [&] { return player().CanTap("ZediviTile"); });
  }
  size_t Calls(const std::string& name) { return driver->StandIn().Calls(name).size(); }
  /// The shop's rows from the top: each one's first line and its price.
  std::vector<std::string> Rows() {
    std::vector<std::pair<float, std::string>> rows;
    for (const auto& node : player().Screen()) {
      if (node.path.ends_with("/Text/Amount")) rows.emplace_back(node.rect.min.y, node.text);
    }
    std::ranges::sort(rows);
    std::vector<std::string> texts;
    for (auto& [y, text] : rows) texts.push_back(text);
    return texts;
  }
  void Opened(const std::string& stage) {
    player().Wait("No more ads");
    player().Wait(kQuit);
    player().RunFor(1s);
    Stage(stage);
  }
  int Counter() { return Scenes().Root()->Context().Resolve<lobby::ChipsAmountController>().ChipsAmount(); }
};

TEST_F(ShopJourney, TheTopMenuOpensTheShopWhichListsTheStopAdsFirstThenThePacksByChips) {
  Launch();
  driver->Kits().store->catalogue.erase(standin::SimulatedStore::kUnknownPack);
  const size_t before = Calls("GetAndroidProducts");
  Do("standin stall GetAndroidProducts 1 2");
  player().Tap("TopMenu/Buttons/Shop");
  player().Wait(Localize("SHOP_POPUP_LOADING"));
  Stage("loading");
  Opened("shop");
  ExpectUsable();
  const auto calls = driver->StandIn().Calls("GetAndroidProducts");
  ASSERT_EQ(calls.size(), before + 1);
  std::vector<std::string> keys;
  for (const auto& [key, value] : calls.back().body.Members()) keys.push_back(key);
  EXPECT_THAT(keys, ElementsAre("userToken", "isClassic", "platform", "includeStopAds"));
  EXPECT_EQ(Rows().front(), "No more ads");
  EXPECT_EQ(Rows()[1], "3,000");
  EXPECT_TRUE(player().Sees("First purchase"));
  EXPECT_TRUE(player().Sees("€0.99"));
  // The pack that the store does not know shows the server's price.
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{
                              "ShopChipsProductController - Impossible to find product \"zedivi.product.1118\""});

  // The back key closes it, and the "+" opens it again.
  player().Back();
  player().WaitGone(kQuit);
  player().Tap("Chips/More");
  Opened("again");
  EXPECT_EQ(TakeErrors().size(), 1u);
  player().Tap(kQuit);
  player().WaitGone(kQuit);
}

TEST_F(ShopJourney, APackBoughtShowsTheChestThenTheCounterCountsToTheNewBalance) {
  Launch();
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop");
  auto& store = *driver->Kits().store;
  const int started = store.purchasesStarted;
  const auto price = player().Screen();
  const auto buy = std::ranges::find_if(price, [](const auto& node) { return node.text == "€1.99"; });
  ASSERT_NE(buy, price.end());
  player().Tap("€1.99");
  player().RunFor(0.4s);
  // The second press finds the purchase under way.
  player().Click(buy->rect.Center());
  player().Wait("+5,000 chips");
  Stage("chest");
  EXPECT_EQ(store.purchasesStarted, started + 1);
  const auto validations = driver->StandIn().Calls("ValidateGooglePurchaseWithCurrency");
  ASSERT_EQ(validations.size(), 1u);
  EXPECT_EQ(standin::TextOf(validations[0].body["paidAmount"]), "1.99");
  // The chest waits for a press, with the back key off.
  player().RunFor(3s);
  player().Back();
  EXPECT_TRUE(player().Sees("+5,000 chips"));
  EXPECT_EQ(Counter(), 5000);
  player().Click({640, 360});
  player().WaitUntil("the counter at the new balance", [&] { return Counter() == 10000; });
  player().WaitGone("+5,000 chips");
  Stage("credited");
  EXPECT_EQ(store.finished.size(), 1u);
  EXPECT_FALSE(player().Sees("First purchase"));
}

}  // namespace
}  // namespace zedivi
