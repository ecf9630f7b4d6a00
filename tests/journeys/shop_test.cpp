#include "engine/anim/animator.h"
#include "engine/assets/sprite.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/scene/scenes.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "journeys/journey.h"
#include "journeys/table_journey.h"
#include "lobby/menus/chips_amount_controller.h"
#include "shop/chest/animation.h"
#include "shop/chips/shop_rows.h"
#include "shop/iap/purchase_start.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "standin/web/web_area.h"
#include "standin/world.h"
#include "ui/widgets/spinner.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kQuit[] = "CanvasShop/Header/Close";

class ShopJourney : public Journey {
 protected:
  /// With `chooser`, until the variant chooser can be tapped; without, until the player is signed in.
  void Launch(drive::DriveOptions options = {}, std::initializer_list<std::string> scenario = {}, bool chooser = true) {
    LaunchOnline(scenario, std::move(options));
    PlayAsGuest();
    if (chooser) WaitForChooser();
  }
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
    player().Wait(Localize("SHOP_PRODUCT_STOP_ADS_TITLE"));
    player().Wait(kQuit);
    player().RunFor(1s);
    Stage(stage);
  }
  static bool FlashSaleIconShown() {
    Node* icon = Scenes().Root()->Find("SafeArea/TopMenu/Buttons/Shop/FlashSale");
    return icon && icon->IsActiveInHierarchy();
  }
  int Counter() { return Scenes().Root()->Context().Resolve<lobby::ChipsAmountController>().ChipsAmount(); }

  /// A row of the shop as the player sees it.
  struct SeenRow {
    std::string amount, price, banner;
    int pile = -1;
    Node* row = nullptr;
  };
  /// The rows of packs, from the top, with the pile each one shows.
  std::vector<SeenRow> Packs() {
    std::vector<std::pair<float, SeenRow>> rows;
    for (const auto& seen : player().Screen()) {
      if (!seen.path.ends_with("/Text/Amount") || seen.text.empty() || seen.text[0] < '0' || seen.text[0] > '9') {
        continue;
      }
      auto* exposer = seen.node->Parent()->Parent()->Get<shop::ShopProductExposer>();
      if (!exposer) continue;
      SeenRow found{.amount = seen.text, .price = exposer->priceText->GetText(), .row = &exposer->GetNode()};
      if (exposer->offerContainer->IsActiveSelf()) found.banner = exposer->offerText->GetText();
      for (int pile = 0; pile < 6; ++pile) {
        if (exposer->mainImage->GetSprite() == LoadSprite(fmt::format("chips/pile_{}", pile))) found.pile = pile;
      }
      rows.emplace_back(seen.rect.min.y, found);
    }
    std::ranges::sort(rows, {}, &std::pair<float, SeenRow>::first);
    std::vector<SeenRow> packs;
    for (auto& [y, row] : rows) packs.push_back(row);
    return packs;
  }
  /// Chips for a euro, from the texts "80,000" and "19.99€".
  static double ChipsPerEuro(const SeenRow& row) {
    std::string digits, price;
    for (char c : row.amount) {
      if (c >= '0' && c <= '9') digits += c;
    }
    for (char c : row.price) {
      if ((c >= '0' && c <= '9') || c == '.') price += c;
    }
    return std::stod(digits) / std::stod(price);
  }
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
  EXPECT_TRUE(player().Sees("0.99€"));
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

  // A link opens it too, and a catalogue call that fails closes it; the call's error is only logged.
  player().RunFor(1s);
  Do("standin fail GetAndroidProducts 3");
  player().OpenLink(kLinkScheme + "ingamelink/?link=/shop");
  player().WaitGone(Localize("SHOP_POPUP_LOADING"));
  player().WaitGone(kQuit);
  EXPECT_FALSE(player().Sees(Localize("SHOP_POPUP_NOT_RECEIVED_TITLE")));
  TakeErrors();
  player().RunFor(1s);
  player().OpenLink(kLinkScheme + "ingamelink/?link=/classicshop");
  Opened("classic-link");
  TakeErrors();
}

TEST_F(ShopJourney, InFrenchOnASmallScreenTheRowsShowAndPressByTheirGraph) {
  Launch({.size = {800, 360}, .locale = "fr_FR"});
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop-fr-small");
  ExpectUsable();
  EXPECT_EQ(Rows().front(), "Fini la pub");
  EXPECT_TRUE(player().Sees("Premier achat"));
  const auto packs = Packs();
  ASSERT_FALSE(packs.empty());
  EXPECT_EQ(packs.front().amount, "3\u00a0000");
  // The store's price, as French writes it: a space before the symbol.
  EXPECT_EQ(packs.front().price, "0,99\u00a0€");
  Node& main = *packs.front().row->Find("Main");
  const Animator& graph = *main.Get<Animator>();
  player().Hold(packs.front().price);
  EXPECT_TRUE(graph.IsIn("Pressed"));
  // The click punches the pack's picture, which swings back to rest.
  auto& store = *driver->Kits().store;
  const int started = store.purchasesStarted;
  player().Release();
  float least = 1;
  for (int frame = 0; frame < 12; ++frame) {
    player().Frames();
    least = std::min(least, main.Scale().x);
  }
  EXPECT_LT(least, 0.9f);
  player().RunFor(1s);
  EXPECT_FLOAT_EQ(main.Scale().x, 1);
  EXPECT_EQ(store.purchasesStarted, started + 1);
  TakeErrors();
}

TEST_F(ShopJourney, AQuitDuringTheSlideInLeavesTheShopClosed) {
  Launch();
  player().Tap("TopMenu/Buttons/Shop");
  player().Wait("No more ads");
  player().Back();
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees(kQuit));
  EXPECT_FALSE(player().Sees(Localize("SHOP_POPUP_LOADING")));
}

TEST_F(ShopJourney, ATapAfterTheThrottleStartsASecondPurchaseAndTheHistoryListsThePurchase) {
  Launch();
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop");
  auto& store = *driver->Kits().store;
  const int started = store.purchasesStarted;
  const auto seen = player().Screen();
  const auto buy = std::ranges::find_if(seen, [](const auto& node) { return node.text == "1.99€"; });
  ASSERT_NE(buy, seen.end());
  // The first is deferred by the store, which lets the spinner go, so that the next tap finds the row.
  store.outcomes.push_back(standin::PurchaseOutcome::Defers);
  player().Tap("1.99€");
  player().RunFor(1.2s);
  player().Click(buy->rect.Center());
  player().RunFor(0.5s);
  EXPECT_EQ(store.purchasesStarted, started + 2);
  store.Release();
  player().Wait("+5,000 chips");
  player().RunFor(2s);
  player().Click({640, 360});
  player().WaitUntil("the counter at the new balance", [&] { return Counter() >= 10000; });
  player().RunFor(3s);
  while (player().Sees("+5,000 chips")) {
    player().Click({640, 360});
    player().RunFor(3s);
  }
  player().Tap(kQuit);
  player().WaitGone(kQuit);

  // The chips tab of the profile lists it.
  player().Tap("Portrait");
  player().Wait("PlayerProfile/Top/Close");
  player().RunFor(1s);
  // The history comes in through its graph.
  Animator* history = nullptr;
  const Function<void(Node&)> look = [&](Node& node) {
    if (node.Parent() && node.Parent()->Name() == "Transactions" && node.Name() == "Container") {
      history = node.Get<Animator>();
    }
    for (const auto& child : node.Children()) look(*child);
  };
  look(*Scenes().Root());
  ASSERT_NE(history, nullptr);
  int opened = 0;
  history->OnEnter("Open", *history, [&] { ++opened; });
  player().Tap("Tab3");
  player().Wait("Transaction/Value");
  player().RunFor(1s);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(history->IsIn("AnimationCompleted"));
  EXPECT_THAT(player().Screen(), testing::Contains(testing::Field(&drive::SeenNode::text, "+5,000")));
  EXPECT_GE(Calls("GetTransactionHistory"), 1u);
  // The second chest, asked for while the first plays, is refused; the counter still ends at the balance.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Animation is already running")));
}

TEST_F(ShopJourney, AnOpeningAskedWhileTheShopSlidesOutOpensItOnceItHasGone) {
  Launch();
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop");
  const size_t fetched = Calls("GetAndroidProducts");
  player().Tap(kQuit);
  player().Frames(3);
  player().OpenLink(kLinkScheme + "ingamelink/?link=/shop");
  player().RunFor(2s);
  EXPECT_EQ(Calls("GetAndroidProducts"), fetched + 1);
  EXPECT_TRUE(player().CanTap(kQuit));
  player().Tap(kQuit);
  player().WaitGone(kQuit);
}

TEST_F(ShopJourney, AFlashSaleShowsItsIconsAndItsStripUntilItEnds) {
  Launch({}, {"lobby fsrs 120"});
  EXPECT_TRUE(FlashSaleIconShown());
  player().Tap("TopMenu/Buttons/Shop");
  Opened("flash-sale");
  EXPECT_TRUE(player().Sees(Localize("SHOP_POPUP_FLASH_SALES")));
  player().Tap(kQuit);
  player().WaitGone(kQuit);
  player().RunFor(121s);
  EXPECT_FALSE(FlashSaleIconShown());
  player().Tap("TopMenu/Buttons/Shop");
  Opened("after-sale");
  EXPECT_FALSE(player().Sees(Localize("SHOP_POPUP_FLASH_SALES")));
}

TEST_F(ShopJourney, AStoreThatRefusesOrDefersCreditsNothingThenTheDeferredPaymentPlaysTheChest) {
  Launch();
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop");
  auto& store = *driver->Kits().store;
  for (const auto outcome : {standin::PurchaseOutcome::IsCancelled, standin::PurchaseOutcome::Fails}) {
    store.outcomes.push_back(outcome);
    player().Tap("1.99€");
    player().Wait(Localize("SHOP_POPUP_TRANSACTION_ERROR_TITLE"));
    player().Tap("PopupNotification");
    player().WaitGone(Localize("SHOP_POPUP_TRANSACTION_ERROR_TITLE"));
    player().RunFor(1.5s);
  }
  EXPECT_EQ(Counter(), 5000);
  EXPECT_TRUE(driver->StandIn().Calls("ValidateGooglePurchaseWithCurrency").empty());

  store.outcomes.push_back(standin::PurchaseOutcome::Defers);
  player().Tap("1.99€");
  player().RunFor(2s);
  EXPECT_FALSE(Scenes().Root()->Context().Resolve<ui::SpinnerScript>("SpinnerTopMost").GetNode().IsActiveSelf());
  EXPECT_TRUE(player().CanTap(kQuit));
  store.Release();
  player().Wait("+5,000 chips");
  player().RunFor(2s);
  player().Click({640, 360});
  player().WaitUntil("the counter at the new balance", [&] { return Counter() == 10000; });
  TakeErrors();
}

TEST_F(ShopJourney, APackBoughtShowsTheChestThenTheCounterCountsToTheNewBalance) {
  Launch();
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop");
  auto& store = *driver->Kits().store;
  const int started = store.purchasesStarted;
  const auto price = player().Screen();
  const auto buy = std::ranges::find_if(price, [](const auto& node) { return node.text == "1.99€"; });
  ASSERT_NE(buy, price.end());
  player().Tap("1.99€");
  player().RunFor(0.4s);
  // The second press finds the purchase under way.
  player().Click(buy->rect.Center());
  player().Wait("+5,000 chips");
  Stage("chest");
  EXPECT_EQ(store.purchasesStarted, started + 1);
  const auto validations = driver->StandIn().Calls("ValidateGooglePurchaseWithCurrency");
  ASSERT_EQ(validations.size(), 1u);
  EXPECT_EQ(standin::TextOf(validations[0].body["paidAmount"]), "1.99");
  // The chest waits for a press.
  player().RunFor(3s);
  Stage("chest-waits");
  EXPECT_TRUE(player().Sees("+5,000 chips"));
  EXPECT_EQ(Counter(), 5000);
  player().Click({640, 360});
  player().WaitUntil("the counter at the new balance", [&] { return Counter() == 10000; });
  player().WaitGone("+5,000 chips");
  Stage("credited");
  EXPECT_EQ(store.finished.size(), 1u);
  EXPECT_FALSE(player().Sees("First purchase"));
}

TEST_F(ShopJourney, ABalanceThatComesWhileTheChestWaitsIsTheOneTheCounterEndsAt) {
  Launch();
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop");
  player().Tap("1.99€");
  player().Wait("+5,000 chips");
  // A challenge's chips, credited while the chest waits for its press.
  Do("link com.tavelogames.zedivi://duderivo/?duderivoId=7");
  player().RunFor(2s);
  const int server = driver->StandIn().Shared<standin::World>().Me().chips;
  ASSERT_GT(server, 10000);
  player().Click({640, 360});
  player().WaitGone("+5,000 chips");
  player().RunFor(3s);
  EXPECT_EQ(Counter(), server);
}

TEST_F(ShopJourney, TheBackKeyOpensThePausedChestAsATapDoesAndClosesNothingElse) {
  Launch();
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop");
  player().Tap("1.99€");
  player().Wait("+5,000 chips");
  // Pressed as the chest opens, before it pauses for the player: the pause ends at once.
  player().RunFor(0.2s);
  EXPECT_EQ(Counter(), 5000);
  player().Back();
  player().RunFor(3s);
  EXPECT_EQ(Counter(), 10000);
  player().WaitUntil("the counter at the new balance", [&] { return Counter() == 10000; });
  player().WaitGone("+5,000 chips");
  // The press went to the chest: the shop beneath is still open, and no quit question came.
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees(kQuit));
  EXPECT_FALSE(player().Sees("Quit the game?"));
  // The back key works again once the chest is gone.
  player().Back();
  player().WaitGone(kQuit);
}

TEST_F(ShopJourney, AnAnimationOfAnotherKindIsRefusedAsAnArgumentOutOfItsRange) {
  Launch();
  auto& animations = Scenes().Root()->Context().Resolve<shop::IAnimationController>();
  const Task<> shown = animations.ShowAnimation(
      {.AnimationType = static_cast<shop::AnimationType>(1), .Strings = {"+1 chips"}}, CancellationToken());
  EXPECT_TRUE(shown.IsDone());
  EXPECT_EQ(TakeErrors(),
            std::vector<std::string>{"Exception: Unknown Animation type CanvasFullscreenAnimation Show \"1\""});
  player().RunFor(0.5s);
  EXPECT_FALSE(player().Sees("+1 chips"));
}

TEST_F(ShopJourney, EachPackKeepsItsPictureAfterTheFirstPurchaseAndTheBestValueGivesTheMostChipsForAEuro) {
  // Tall enough for every pack at once.
  Launch({.size = {1280, 1400}});
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop");
  const auto before = Packs();
  ASSERT_EQ(before.size(), 6u);
  EXPECT_EQ(before[0].banner, "First purchase");
  std::map<std::string, int> piles;
  for (const auto& pack : before) piles[pack.amount] = pack.pile;

  // The finger's press shows on the row's graph at once.
  Node* five = before[1].row;
  ASSERT_EQ(before[1].amount, "5,000");
  Animator* graph = five->Find("Main")->Get<Animator>();
  ASSERT_NE(graph, nullptr);
  player().Hold("1.99€");
  EXPECT_TRUE(graph->IsIn("Pressed"));
  player().Release();
  player().Wait("+5,000 chips");
  player().RunFor(2s);
  player().Click({640, 360});
  player().WaitUntil("the counter at the new balance", [&] { return Counter() == 10000; });
  player().WaitGone("+5,000 chips");
  player().RunFor(2s);
  Stage("after the first purchase");

  // The first purchase's offer goes, and its pile keeps its usual price; every pack keeps its own picture.
  const auto after = Packs();
  ASSERT_EQ(after.size(), 6u);
  EXPECT_FALSE(player().Sees("First purchase"));
  EXPECT_EQ(after[0].amount, "3,000");
  for (const auto& pack : after) EXPECT_EQ(pack.pile, piles[pack.amount]) << pack.amount;
  const auto best = std::ranges::find(after, std::string("Best value"), &SeenRow::banner);
  ASSERT_NE(best, after.end());
  for (const auto& pack : after) EXPECT_LE(ChipsPerEuro(pack), ChipsPerEuro(*best)) << pack.amount;

  // A catalogue loaded again leaves the rows that show its products as they are, whatever their new price.
  driver->Kits().store->catalogue["zedivi.product.1112"] = {2'490'000};
  player().Tap(kQuit);
  player().WaitGone(kQuit);
  player().Tap("TopMenu/Buttons/Shop");
  Opened("again");
  EXPECT_TRUE(player().Sees("1.99€"));
  EXPECT_FALSE(player().Sees("2.49€"));
  TakeErrors();
}

TEST_F(ShopJourney, ABoughtEndOfAdsKeepsItsRowAsItWasAndCanBeBoughtAgain) {
  Launch();
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop");
  auto& store = *driver->Kits().store;
  player().Tap("2.99€");
  player().Wait(Localize("STOP_ADS_BUY_SUCCESS_POPUP_TITLE"));
  player().Tap("PopupNotification");
  player().WaitGone(Localize("STOP_ADS_BUY_SUCCESS_POPUP_TITLE"));
  player().RunFor(1s);
  Stage("stop-ads bought");
  // The row says what the product is and what it costs, bought or not; a second purchase lengthens the period.
  EXPECT_TRUE(player().Sees(Localize("SHOP_PRODUCT_STOP_ADS_DESC")));
  const int started = store.purchasesStarted;
  player().Tap("2.99€");
  player().Wait(Localize("STOP_ADS_BUY_SUCCESS_POPUP_TITLE"));
  EXPECT_EQ(store.purchasesStarted, started + 1);
  TakeErrors();
}

/// The store's start, and the server's answers to a paid pack.
class ShopStoreJourney : public ShopJourney {
 protected:
  /// Signs in with the store set up as `setUp` says, before the game starts.
  void LaunchWithStore(const Function<void(standin::SimulatedStore&)>& setUp, drive::DriveOptions options = {}) {
    options.online = true;
    const bool desktop = options.desktopKits;
    Prepare(std::move(options));
    Do("standin player tutorialsSeen [1,2,6]");
    if (!desktop) setUp(*driver->Kits().store);
    Start();
    Do("goto lobby");
    WaitForChooser();
  }
  void ExpectTheShopUnavailable() {
    player().Tap("TopMenu/Buttons/Shop");
    player().Wait(Localize("SHOP_POPUP_NOT_RECEIVED_TITLE"));
    player().Tap("PopupNotification");
    player().RunFor(2s);
    EXPECT_FALSE(player().Sees(kQuit));
    EXPECT_FALSE(player().Sees(Localize("SHOP_POPUP_LOADING")));
  }
  void BuyTheFirstPack() {
    player().Tap("TopMenu/Buttons/Shop");
    Opened("shop");
    player().Tap("1.99€");
  }
};

TEST_F(ShopStoreJourney, ASilentStoreLetsTheLobbyGoOnAndTheShopSaysItIsUnavailable) {
  LaunchWithStore([](standin::SimulatedStore& store) { store.start = standin::StoreStart::Silent; });
  ExpectTheShopUnavailable();
  TakeErrors();
}

TEST_F(ShopStoreJourney, WithTheDesktopKitsTheShopSaysItIsUnavailable) {
  LaunchWithStore([](standin::SimulatedStore&) {}, {.desktopKits = true});
  ExpectTheShopUnavailable();
  // The desktop store fails to start and says so; nothing else is an error.
  for (const auto& error : TakeErrors()) {
    EXPECT_THAT(error, testing::AnyOf(testing::HasSubstr("Purchasing"), testing::HasSubstr("IAPManager")));
  }
}

TEST_F(ShopStoreJourney, AStoreThatStartsLateStillGivesTheShopItsPrices) {
  Prepare({.online = true});
  Do("standin player tutorialsSeen [1,2,6]");
  auto& store = *driver->Kits().store;
  store.startDelay = 2s;
  Start();
  PlayAsGuest();
  WaitForChooser();
  EXPECT_EQ(store.starts, 1);
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop");
  EXPECT_TRUE(player().Sees("1.99€"));
}

TEST_F(ShopStoreJourney, AConfirmationThatKeepsFailingIsHandedBackAndCreditedAfterARestart) {
  LaunchWithStore([](standin::SimulatedStore&) {});
  auto& store = *driver->Kits().store;
  Do("standin fail ValidateGooglePurchaseWithCurrency always");
  BuyTheFirstPack();
  player().Wait(Localize("POPUP_IAP_ERROR_TITLE"), 120s);
  Stage("confirmation failed");
  EXPECT_EQ(store.unfinished.size(), 1u) << "the paid purchase is kept";
  EXPECT_TRUE(store.finished.empty());
  EXPECT_EQ(Counter(), 5000);
  TakeErrors();

  Do("standin clear");
  Start();
  player().Wait(Localize("SHOP_POPUP_TRANSACTION_SUCCESS_TITLE"), 120s);
  Stage("handed back");
  EXPECT_TRUE(player().Sees("5,000")) << "the chips gained, under the title";
  EXPECT_FALSE(player().Sees("+5,000 chips")) << "no chest";
  player().WaitUntil("the counter at the new balance", [&] { return Counter() == 10000; }, 3s);
  EXPECT_EQ(store.finished.size(), 1u);
  EXPECT_TRUE(store.unfinished.empty());
}

TEST_F(ShopStoreJourney, WithTheNetworkOffTheStoreWaitsForItThenStartsAtTheNextTick) {
  LaunchWithStore([](standin::SimulatedStore& store) { store.start = standin::StoreStart::Fails; });
  auto& store = *driver->Kits().store;
  auto& network = *driver->Kits().network;
  network.reachability = sdk::NetworkReachability::NotReachable;
  player().RunFor(6s);
  const int starts = store.starts;
  store.start = standin::StoreStart::Ready;
  player().RunFor(11s);
  EXPECT_EQ(store.starts, starts) << "no start while the network is off";
  network.reachability = sdk::NetworkReachability::LocalAreaNetwork;
  player().WaitUntil("the store started again", [&] { return store.starts == starts + 1; }, 5.2s);
  player().RunFor(6s);
  EXPECT_EQ(store.starts, starts + 1) << "a store that has started is not started again";
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop after the network came back");
  EXPECT_TRUE(player().Sees("1.99€"));
  TakeErrors();
}

TEST_F(ShopStoreJourney, APurchaseAlreadyTakenIsFinishedWithoutChestNorEvent) {
  LaunchWithStore([](standin::SimulatedStore&) {});
  auto& store = *driver->Kits().store;
  const auto& attribution = *driver->Kits().attribution;
  const size_t events = attribution.events.size();
  const size_t revenues = attribution.revenues.size();
  Do("standin shop answer AlreadyTaken");
  BuyTheFirstPack();
  player().WaitUntil("the purchase finished", [&] { return store.finished.size() == 1; }, 10s);
  player().RunFor(3s);
  EXPECT_TRUE(store.unfinished.empty());
  EXPECT_FALSE(player().Sees("+5,000 chips"));
  EXPECT_FALSE(player().Sees("SpinnerTopMost/Spinner"));
  EXPECT_TRUE(player().Sees(kQuit)) << "no popup closes the shop";
  EXPECT_EQ(Counter(), 5000);
  EXPECT_EQ(attribution.events.size(), events);
  EXPECT_EQ(attribution.revenues.size(), revenues);
}

// The first confirmation is credited but its answer is lost; the store delivers the purchase again, and the server
// answers that it was taken before, with the balance that holds the credit.
TEST_F(ShopStoreJourney, APackOrAMultipassWhoseAnswerWasLostShowsTheServersBalanceWithoutAChestOrAPopup) {
  // The shop lists no multipass: it is bought as its own offer buys it, once the shop has registered it with the store.
  constexpr int kMultipass = 1301;
  for (const bool multipass : {false, true}) {
    SCOPED_TRACE(multipass ? "multipass" : "pack");
    LaunchWithStore([](standin::SimulatedStore&) {});
    auto& store = *driver->Kits().store;
    const int before = Counter();
    Do("standin cut ValidateGooglePurchaseWithCurrency");
    player().Tap("TopMenu/Buttons/Shop");
    Opened("shop");
    if (multipass) {
      The<shop::IStartPurchase>().StartPurchase(kMultipass);
    } else {
      player().Tap("1.99€");
    }
    player().WaitUntil("the purchase finished", [&] { return store.finished.size() == 1; }, 10s);
    player().RunFor(3s);
    const int balance = driver->StandIn().Shared<standin::World>().Me().chips;
    EXPECT_GT(balance, before);
    EXPECT_EQ(Counter(), balance);
    EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), balance);
    EXPECT_TRUE(player().Sees(kQuit)) << "no popup closes the shop";
    EXPECT_FALSE(player().Sees("SpinnerTopMost/Spinner"));
    TakeErrors();
    TearDown();
  }
}

struct RefusedConfirmation {
  /// The stand-in's scenario, if any.
  const char* scenario;
  const char* popupTitleKey;
  bool keptUnfinished;
  standin::PurchaseOutcome outcome = standin::PurchaseOutcome::Completes;
};

class RefusedConfirmations : public ShopStoreJourney, public testing::WithParamInterface<RefusedConfirmation> {};

TEST_P(RefusedConfirmations, CreditNothingAndSayWhy) {
  LaunchWithStore([](standin::SimulatedStore&) {});
  auto& store = *driver->Kits().store;
  if (*GetParam().scenario) Do(std::string("standin ") + GetParam().scenario);
  store.outcomes.push_back(GetParam().outcome);
  BuyTheFirstPack();
  player().Wait(Localize(GetParam().popupTitleKey), 120s);
  EXPECT_FALSE(player().Sees("+5,000 chips"));
  EXPECT_EQ(Counter(), 5000);
  if (GetParam().keptUnfinished) EXPECT_EQ(store.unfinished.size(), 1u);
  player().Tap("PopupNotification");
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost/Spinner"));
  TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RefusedConfirmations,
    testing::Values(RefusedConfirmation{"shop answer ProductNotFound", "SHOP_POPUP_TRANSACTION_ERROR_TITLE", true},
                    RefusedConfirmation{"shop answer Error 4", "SHOP_POPUP_TRANSACTION_ERROR_TITLE", false},
                    RefusedConfirmation{"shop nopit 4", "POPUP_IAP_ERROR_TITLE", true},
                    RefusedConfirmation{"", "POPUP_IAP_ERROR_TITLE", true, standin::PurchaseOutcome::GarblesReceipt}));

}  // namespace
}  // namespace zedivi

namespace zedivi {
namespace {

constexpr char kOffer[] =
    R"(lobby pi {"ascd":300,"dd":3600,"cd":600,"maxcabl":1000,"pids":[)"
    R"({"Id":1113,"Price":"4.99","Currency":"EUR","OfferType":"Popular","ChipsAmount":12000,"FreeChipsAmount":2400,)"
    R"("FreeChipsPercent":20},{"Id":1114,"Price":"9.99","Currency":"EUR","OfferType":"SuperOffer","ChipsAmount":30000}]})";
constexpr char kOfferClose[] = "PopupShopIncentive/Panel/Close";

using ShopOfferJourney = ShopJourney;

TEST_F(ShopOfferJourney, TheOfferShowsAtTheFirstStartThenWaitsItsDelayAndItsButtonOpensIt) {
  Launch({}, {kOffer}, false);
  player().Wait("14,400 chips");
  player().RunFor(1s);
  Stage("offer");
  ExpectUsable();
  EXPECT_TRUE(player().Sees("30,000 chips"));
  // The bonus is named as the shop names it.
  EXPECT_EQ(player().Read("Cell/Free/Caption"), "free");
  EXPECT_TRUE(player().Sees("4.99€"));
  EXPECT_TRUE(player().Sees("9.99€"));
  // The amount without the bonus, beside the one with it.
  EXPECT_EQ(drive::Sight().Find("12,000 chips").size(), 1u);
  EXPECT_TRUE(Prefs().Has("ShopIncentive_FirstTimeShow"));
  EXPECT_TRUE(player().Sees("Offer/Time/Timer"));
  // The first display finds no earlier one, which is no error.
  EXPECT_TRUE(WasLogged("#ShopPromotionPopup# - Impossible to parse Last time show Popup Shop Incentive: \"\""));
  EXPECT_TRUE(TakeErrors().empty());

  player().Tap(kOfferClose);
  player().WaitGone(kOfferClose);
  EXPECT_TRUE(Prefs().Has("ShopIncentive_LastTimeShow"));
  // Within its delay, closing the shop does not bring it back.
  player().Tap("TopMenu/Buttons/Shop");
  Opened("shop");
  player().Tap(kQuit);
  player().WaitGone(kQuit);
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees(kOfferClose));

  // Its button opens it whatever the delay; a pack chosen is bought, and the popup goes.
  player().Tap("TopMenu/Buttons/Offer");
  player().Wait(kOfferClose);
  player().RunFor(1s);
  player().Tap("9.99€");
  player().Wait("+30,000 chips");
  Stage("chest");
  EXPECT_FALSE(player().Sees(kOfferClose));
  player().RunFor(2s);
  player().Click({640, 360});
  player().WaitUntil("the counter at the new balance", [&] { return Counter() == 35000; });
}

/// The offer's window runs on the device's clock: set back a day, the time left exceeds the window; set ahead past
/// the window and its cool-down, a new window opens.
TEST_F(ShopOfferJourney, TheDevicesClockStretchesOrRenewsTheOffer) {
  Launch({}, {kOffer}, false);
  player().Wait(kOfferClose);
  player().Tap(kOfferClose);
  player().WaitGone(kOfferClose);
  const std::string start = Prefs().GetString("ShopIncentive_FirstTimeShow");
  ASSERT_FALSE(start.empty());
  constexpr char kTimer[] = "TopMenu/Buttons/Offer/Time/Timer";

  driver->GetHost().SetWallClockShift(-std::chrono::hours(24));
  Start();
  WaitForScene(Const::LevelLobby);
  player().Wait(std::string(kTimer) + "/Days");
  EXPECT_EQ(Prefs().GetString("ShopIncentive_FirstTimeShow"), start);

  driver->GetHost().SetWallClockShift(std::chrono::hours(2));
  Start();
  WaitForScene(Const::LevelLobby);
  player().Wait(kOfferClose);
  EXPECT_NE(Prefs().GetString("ShopIncentive_FirstTimeShow"), start);
}

// The offer is proposed on the way in from the loading scene, not when the lobby loads again over itself.
TEST_F(ShopOfferJourney, TheOfferComesAfterTheLoadingAndNotAfterTheLobbysOwnReload) {
  Launch({}, {kOffer}, false);
  player().Wait(kOfferClose);
  player().Tap(kOfferClose);
  player().WaitGone(kOfferClose);
  const auto forgetTheOffer = [] {
    for (const char* key : {"ShopIncentive_FirstTimeShow", "ShopIncentive_LastTimeShow"}) Prefs().Delete(key);
  };
  forgetTheOffer();
  Scenes().Load(Const::LevelLobby);
  WaitForChooser();
  player().RunFor(3s);
  EXPECT_FALSE(player().Sees(kOfferClose)) << "after the lobby's own reload";

  forgetTheOffer();
  Scenes().Load(Const::LevelLoading);
  WaitForScene(Const::LevelLobby);
  player().Wait(kOfferClose);
}

// The buy throttle drops a request within a second of the one before: the offer then waits for nothing.
TEST_F(ShopOfferJourney, ABuyThatTheThrottleDropsLeavesNoSpinnerOverTheLobby) {
  Launch({}, {kOffer}, false);
  auto& store = *driver->Kits().store;
  player().Wait(kOfferClose);
  player().RunFor(1s);
  const int started = store.purchasesStarted;
  store.outcomes.push_back(standin::PurchaseOutcome::IsCancelled);
  player().Tap("4.99€");
  player().Tap("TopMenu/Buttons/Offer");
  player().Tap("4.99€");
  ASSERT_EQ(store.purchasesStarted, started + 1) << "the second buy came after the throttle's second";
  // The store's line for the cancelled purchase, then the purchase's own.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("OnPurchaseFailed: FAIL"), HasSubstr("UserCancelled")));
  player().RunFor(3s);
  for (const Node* node : drive::Sight().Find("SpinnerTopMost")) EXPECT_NE(node->Parent(), Scenes().Root());
  EXPECT_FALSE(player().Sees(kOfferClose));
  player().Tap("TopMenu/Buttons/Offer");
  player().Wait(kOfferClose);
  player().RunFor(1s);
  player().Tap("9.99€");
  player().Wait("+30,000 chips");
  EXPECT_EQ(store.purchasesStarted, started + 2);
}

// The shop is built at its first opening: a pack bought from the offer before then still asks for its catalogue again,
// and the shop opened afterwards shows the balance that the counter reached.
TEST_F(ShopOfferJourney, AnOfferBoughtBeforeTheShopWasOpenedRefillsItsCatalogueAndItsBalance) {
  Launch({}, {kOffer}, false);
  player().Wait(kOfferClose);
  player().RunFor(1s);
  const size_t before = Calls("GetAndroidProducts");
  player().Tap("9.99€");
  player().Wait("+30,000 chips");
  player().RunFor(2s);
  player().Click({640, 360});
  player().WaitUntil("the counter at the new balance", [&] { return Counter() == 35000; });
  EXPECT_EQ(Calls("GetAndroidProducts"), before + 1);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));

  // The catalogue asked for while the shop was hidden slid it in there: the first showing does not slide in again.
  Do("standin stall GetAndroidProducts 1 2");
  player().Tap("TopMenu/Buttons/Shop");
  player().Wait(Localize("SHOP_POPUP_LOADING"));
  bool seenHeader = false;
  for (const auto& seen : player().Screen()) {
    if (!seen.path.ends_with("CanvasShop/Header/Balance/Amount")) continue;
    seenHeader = true;
    EXPECT_GE(seen.rect.min.y, 0) << "in place already";
  }
  EXPECT_TRUE(seenHeader);
  Opened("shop-after-offer");
  EXPECT_EQ(player().Read("CanvasShop/Header/Balance/Amount"), "35,000");
}

TEST_F(ShopOfferJourney, AFailedOrDeferredPurchaseClosesTheOfferAndItsButtonGoesWithItsWindow) {
  Launch({},
         {R"(lobby pi {"ascd":0,"dd":60,"cd":600,"pids":[{"Id":1113,"Price":"4.99","Currency":"EUR",)"
          R"("OfferType":"Normal","ChipsAmount":12000}]})"},
         false);
  auto& store = *driver->Kits().store;
  player().Wait(kOfferClose);
  player().RunFor(1s);
  TakeErrors();
  // Waiting for the store, the offer's cross does nothing; the store's answer then closes it.
  store.outcomes.push_back(standin::PurchaseOutcome::Stalls);
  const auto seen = player().Screen();
  const auto cross = std::ranges::find_if(seen, [](const auto& node) { return node.path.ends_with(kOfferClose); });
  ASSERT_NE(cross, seen.end());
  player().Tap("4.99€");
  player().RunFor(1s);
  player().Click(cross->rect.Center());
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees(kOfferClose));
  store.Release();
  player().Wait("+14,400 chips");
  EXPECT_FALSE(player().Sees(kOfferClose));
  player().RunFor(2s);
  player().Click({640, 360});
  player().WaitGone("+14,400 chips");

  for (const auto outcome : {standin::PurchaseOutcome::Fails, standin::PurchaseOutcome::Defers}) {
    player().Tap("TopMenu/Buttons/Offer");
    player().Wait(kOfferClose);
    player().RunFor(1s);
    store.outcomes.push_back(outcome);
    player().Tap("4.99€");
    if (outcome == standin::PurchaseOutcome::Fails) {
      player().Wait(Localize("SHOP_POPUP_TRANSACTION_ERROR_TITLE"));
      player().Tap("PopupNotification");
    }
    player().WaitGone(kOfferClose);
    player().RunFor(1s);
    EXPECT_FALSE(Scenes().Root()->Context().Resolve<ui::SpinnerScript>("SpinnerTopMost").GetNode().IsActiveSelf());
  }
  player().Tap("TopMenu/Buttons/Offer");
  player().Wait(kOfferClose);
  player().RunFor(1s);
  player().Tap(kOfferClose);
  player().WaitGone(kOfferClose);
  player().RunFor(61s);
  EXPECT_FALSE(player().Sees("TopMenu/Buttons/Offer"));
  TakeErrors();
}

TEST_F(ShopOfferJourney, OfflineThereIsNoShopNorOffer) {
  Start(drive::DriveOptions{});
  player().Wait("ZediviTile");
  player().RunFor(2s);
  for (const char* button : {"TopMenu/Buttons/Shop", "Chips/More", "TopMenu/Buttons/Offer"}) {
    EXPECT_FALSE(player().Sees(button)) << button;
  }
}

/// Back from a game, the offer shows only to a player with fewer chips than its limit.
class ShopOfferAfterGame : public TableJourney {
 protected:
  bool OfferedAfterAGameWith(int chips) {
    LaunchOnline({fmt::format("player chips {}", chips),
                  R"(lobby pi {"ascd":0,"dd":3600,"cd":600,"maxcabl":1000,"pids":[{"Id":1113,"Price":"4.99",)"
                  R"("Currency":"EUR","OfferType":"Normal","ChipsAmount":12000}]})"});
    PlayAsGuest();
    player().Tap(kOfferClose);
    player().WaitGone(kOfferClose);
    // The first game back asks the guest to link an account, which takes the lobby's launch.
    SitDown("Zedivi");
    Leave();
    player().Tap("CanvasLoginIncentiveConnectionAfterGamePopup/Panel/Buttons/No");
    player().RunFor(1s);
    if (player().Sees(kOfferClose)) player().Tap(kOfferClose);
    SitDown("Zedivi");
    Leave();
    player().RunFor(3s);
    TakeErrors();
    return player().Sees(kOfferClose);
  }
};

TEST_F(ShopOfferAfterGame, APlayerWithTheLimitIsNotOffered) { EXPECT_FALSE(OfferedAfterAGameWith(1000)); }

TEST_F(ShopOfferAfterGame, APlayerBelowTheLimitIsOffered) { EXPECT_TRUE(OfferedAfterAGameWith(999)); }

/// A game played while a paid pack is being confirmed.
class ShopAcrossAGame : public TableJourney {
 protected:
  int Counter() { return Scenes().Root()->Context().Resolve<lobby::ChipsAmountController>().ChipsAmount(); }
};

TEST_F(ShopAcrossAGame, AConfirmationLeftForAGameIsCreditedOnceAtTheNextOpeningAndTheStoreIsNotStartedAgain) {
  Prepare({.online = true});
  Do("standin player tutorialsSeen [1,2,6]");
  auto& store = *driver->Kits().store;
  Start();
  PlayAsGuest();
  player().Wait("ZediviTile");
  EXPECT_EQ(store.starts, 1);
  // A deferred payment lets the shop close; the store completes it in the lobby, and the confirmation is held up.
  store.outcomes.push_back(standin::PurchaseOutcome::Defers);
  player().Tap("TopMenu/Buttons/Shop");
  player().Wait("1.99€");
  player().RunFor(1s);
  player().Tap("1.99€");
  player().RunFor(2s);
  player().Tap(kQuit);
  player().WaitGone(kQuit);
  Do("standin stall ValidateGooglePurchaseWithCurrency 1 20");
  store.Release();
  player().WaitUntil("the confirmation sent",
                     [&] { return !driver->StandIn().Calls("ValidateGooglePurchaseWithCurrency").empty(); });
  SitDown("Zedivi");
  player().RunFor(25s);
  Leave();
  player().Tap("CanvasLoginIncentiveConnectionAfterGamePopup/Panel/Buttons/No");
  player().RunFor(1s);
  EXPECT_EQ(store.starts, 1) << "back from a game, the store is not started again";
  player().Tap("TopMenu/Buttons/Shop");
  player().Wait("+5,000 chips");
  player().RunFor(2s);
  Stage("handed back");
  EXPECT_EQ(store.finished.size(), 1u);
  EXPECT_TRUE(store.unfinished.empty());
  const auto& transactions = driver->StandIn().Shared<standin::World>().Me().transactions;
  EXPECT_EQ(std::ranges::count(transactions, std::string("Chips pack"), &standin::Account::Transaction::description), 1)
      << "credited once";
  const int balance = driver->StandIn().Shared<standin::World>().Me().chips;
  EXPECT_EQ(balance, 10000);
  player().Click({640, 360});
  player().WaitUntil("the counter at the balance", [&] { return Counter() == balance; }, 5s);
  TakeErrors();
}

/// The admin message is the launch's popup: the offer does not show over it nor after it in that start. Its button
/// still opens it, and the next start, with the message read, shows it.
TEST_F(ShopOfferJourney, TheAdminMessageTakesTheLaunchAndTheOfferWaitsForTheNextStart) {
  Launch({}, {kOffer, "admin The tables close at midnight."}, false);
  player().Wait("The tables close at midnight.");
  player().RunFor(1s);
  Stage("admin message");
  EXPECT_FALSE(player().Sees(kOfferClose));
  player().Back();
  WaitForChooser();
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees(kOfferClose));
  EXPECT_FALSE(Prefs().Has("ShopIncentive_LastTimeShow"));
  EXPECT_TRUE(player().CanTap("TopMenu/Buttons/Offer"));

  Start();
  player().Wait(kOfferClose);
  player().RunFor(1s);
  Stage("offer at the next start");
  EXPECT_FALSE(player().Sees("The tables close at midnight."));
  EXPECT_TRUE(player().Sees("30,000 chips"));
  TakeErrors();
}

TEST_F(ShopOfferJourney, OnePackShowsAlone) {
  Launch({},
         {R"(lobby pi {"ascd":300,"dd":3600,"cd":600,"pids":[{"Id":1113,"Price":"4.99","Currency":"EUR",)"
          R"("OfferType":"Normal","ChipsAmount":12000}]})"},
         false);
  player().Wait(kOfferClose);
  player().RunFor(1s);
  Stage("solo");
  EXPECT_TRUE(player().Sees(Localize("SHOP_PROMOTION_TITLE_SOLO")));
  TakeErrors();
}

}  // namespace
}  // namespace zedivi
