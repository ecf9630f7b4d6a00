/*
 * Drives the wheel of fortune screen through its real buttons against a simulated server account
 * and a simulated store. A test launches the app with scenario lines, opens the wheel with an
 * offer built from the account, spins or closes it, then takes the result that the screen hands
 * back. What the screen reports is compared with the account's chips, with the balance saved on
 * the device and with the lobby's counter, so a prize that is lost or counted twice shows as a
 * difference. Launch comes before all else, and a spin or a close needs the wheel opened first.
 * The later tests break the purchase at different points: it is declined, stalled, refused, or
 * credited with its answer lost.
 */
#include "engine/di/container.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "journeys/journey.h"
#include "shop/iap/iap_helper.h"
#include "shop/iap/iap_manager.h"
#include "social/gift_services.h"
#include "social/message_center/message_center.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "standin/web/web_area.h"
#include "standin/world.h"

namespace zedivi {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

// The button is tapped by this path, while its text sits on a child and is read by the next one.
// Both paths serve the free and the premium wheel, so a test tells the two apart by the label's
// text.
constexpr char kSpin[] = "WheelOfFortune/Content/Wheels/Texts/Spin";
constexpr char kSpinLabel[] = "WheelOfFortune/Content/Wheels/Texts/Spin/Face/Label";
constexpr char kGain[] = "WheelOfFortune/Content/Wheels/Texts/Gain/Amount";
constexpr char kDescription[] = "WheelOfFortune/Content/Wheels/Texts/Description";
constexpr char kClose[] = "WheelOfFortune/Header/Close";
constexpr char kDropRate[] = "WheelOfFortune/Content/DropRate";

/// The wheel, opened as a wheel gift's claim opens it, from the gift that the stand-in's message center offers.
class WheelJourney : public Journey {
 protected:
  // Each scenario line becomes a "standin" command. The lines go in after Prepare and before
  // Start, so that the app already finds the account in the wanted state when it starts and signs
  // in as a guest.
  void Launch(std::initializer_list<std::string> scenario, drive::DriveOptions options = {}) {
    options.online = true;
    Prepare(std::move(options));
    for (const std::string& line : scenario) Do("standin " + line);
    Start();
    PlayAsGuest();
    WaitForChooser();
  }
  // A reference to the live account, so its values change as the server credits a prize. A test
  // that measures a win copies the chips into an int first.
  standin::Account& Me() { return driver->StandIn().Shared<standin::World>().Me(); }
  standin::SimulatedStore& Store() { return *driver->Kits().store; }

  /// The gift as the player's message center holds it now.
  social::WheelOfFortuneGift Gift() {
    social::WheelOfFortuneGift gift;
    // The free part is present even when its spin is used up: it then carries a wait of 86400
    // seconds, a day, instead of 0.
    gift.Free = std::make_shared<social::WheelOfFortuneFree>(
        social::WheelOfFortuneFree{"wheel", Me().gifts.wheelAvailable, Me().gifts.wheelAvailable ? 0 : 86400,
                                   std::vector(std::begin(standin::kFreeWheel), std::end(standin::kFreeWheel))});
    // Without a premium maximum the premium part stays null and the gift offers the free wheel
    // alone.
    if (Me().gifts.wheelPremiumMax > 0) {
      gift.Premium = std::make_shared<social::WheelOfFortunePremium>(standin::PremiumWheelOffer(Me()));
      // The message center registers the premium spin with the store before it offers it.
      const std::string storeId = The<shop::IIAPHelper>().GetProductThirdPartyId(standin::kWheelPremiumProduct);
      // Both callbacks are empty, so nothing reports the end of the registration. The second that
      // runs afterwards gives it time to finish before the offer is shown.
      The<shop::IIAPManager>().AddAdditionalProduct({{storeId}}, [] {}, [](sdk::InitializationFailureReason) {});
      player().RunFor(1s);
    }
    gift.InitAvailability();
    return gift;
  }
  /// The spin button comes once the screen has slid in and the wheel has made its entrance, with no wait after.
  void Open() {
    // The task is kept in the fixture because it ends when the screen closes, long after this
    // method has returned; Closed collects it. Gift() is evaluated first and may itself run the
    // app for a second.
    shown_ = The<social::IWheelOfFortuneService>().ShowWheelOfFortune(Gift(), {});
    player().WaitUntil("the spin button", [&] { return player().CanTap(kSpin); }, 2500ms);
  }
  /// Until the wheel has stopped and the coins have flown; then the player's press ends the spin.
  void SpinAndCollect(const std::string& stage) {
    // The same steps serve a free and a premium spin: for the premium one, the eight seconds also
    // have to cover the purchase. The stage is taken before the press, while the prize is still on
    // show.
    player().Tap(kSpin);
    player().RunFor(8s);
    Stage(stage);
    player().Click({640, 360});
    player().RunFor(1s);
  }
  // Takes the result out of the finished task, so call it once for each Open. A failed outcome
  // fails the test but yields an empty result, which lets the remaining checks run without reading
  // a value that is not there.
  social::WheelOfFortuneResult Closed() {
    player().WaitUntil("the wheel to close", [&] { return shown_.IsDone(); });
    auto outcome = shown_.TakeResult();
    EXPECT_TRUE(outcome.IsOk());
    return outcome.IsOk() ? outcome.Value() : social::WheelOfFortuneResult{};
  }

  Task<zedivi::Result<social::WheelOfFortuneResult>> shown_;
};

TEST_F(WheelJourney, TheFreeSpinStopsOnItsPrizeAndTheCounterCountsToTheBalance) {
  Launch({});
  const int before = Me().chips;
  Open();
  Stage("free");
  EXPECT_EQ(player().Read(kSpinLabel), "Spin");
  EXPECT_EQ(player().Read(kGain), LocalizeNumber(2000));
  EXPECT_FALSE(player().Sees(kDropRate));
  ExpectUsable();

  SpinAndCollect("free-won");
  EXPECT_EQ(Calls("AcceptFreeWheelOfFortuneGift"), 1u);
  // The test doesn't fix the prize, so the win is the rise in the server's balance, and the screen
  // has to report that same amount.
  const int won = Me().chips - before;
  EXPECT_GT(won, 0);
  const auto result = Closed();
  EXPECT_EQ(result.ChipsAmount, won);
  EXPECT_EQ(result.ChipsBalance, Me().chips);
  EXPECT_FALSE(result.FreeWheelAvailable);
  EXPECT_EQ(result.NextInSeconds, 86400);
  // The saved balance and the lobby's counter are checked apart, since either could be left behind
  // by a win that the other shows.
  EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), Me().chips);
  EXPECT_EQ(player().Read("Chips"), LocalizeNumber(Me().chips));
  EXPECT_FALSE(player().Sees(kClose));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(WheelJourney, FreeThenTwoPremiumSpinsThroughTheStore) {
  Launch({"wheel premium 2"});
  const int before = Me().chips;
  Open();
  SpinAndCollect("free-won");
  // Both wheels use the same button, so being able to tap it would not tell them apart; the label
  // changing from "Spin" to a price does.
  player().WaitUntil("the premium wheel", [&] { return player().Read(kSpinLabel) == "1.99€"; });
  player().RunFor(5s);
  Stage("premium");
  EXPECT_EQ(player().Read(kGain), LocalizeNumber(100000));

  player().Tap(kDropRate);
  player().WaitUntil("the chances", [&] { return player().Sees("30%"); });
  Stage("drop-rate");
  player().Back();
  player().RunFor(1s);

  SpinAndCollect("premium-won");
  // The free spin starts no purchase and each premium spin starts one, hence 1 here and 2 after
  // the second.
  EXPECT_EQ(Calls("InitPurchase"), 1u);
  EXPECT_EQ(Store().purchasesStarted, 1);
  EXPECT_GE(Calls("GetMessages"), 1u);
  // One spin is left: the premium wheel comes back, intro and price included.
  player().WaitUntil("the second premium spin", [&] { return player().CanTap(kSpin); });
  SpinAndCollect("premium-second");
  EXPECT_EQ(Calls("InitPurchase"), 2u);
  const auto result = Closed();
  // The balance was read before the first spin, so the amount is the sum of all three wins, the
  // free one included.
  EXPECT_EQ(result.ChipsAmount, Me().chips - before);
  EXPECT_EQ(result.ChipsBalance, Me().chips);
  EXPECT_FALSE(result.PremiumWheelAvailable);
  EXPECT_EQ(result.PremiumWheelRemainingCount, 0);
  EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), Me().chips);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(WheelJourney, AFailedStorePurchaseCancelsItsRecordAndTheWheelWaitsAgain) {
  // With the free wheel off, the screen opens straight on the premium one and the first tap starts
  // a purchase.
  Launch({"wheel premium 1", "gift wheel off"});
  Store().outcomes = {standin::PurchaseOutcome::Fails};
  Open();
  player().RunFor(5s);
  player().Tap(kSpin);
  player().WaitUntil("the error popup", [&] { return player().Sees(Localize("SHOP_POPUP_TRANSACTION_ERROR_TITLE")); });
  Stage("store-failed");
  player().RunFor(1s);
  EXPECT_EQ(driver->StandIn().Shared<standin::MoneyPurchases>().statuses["wheel-1"], 2);
  // Back closes the popup and leaves the wheel open beneath it: its button can be tapped again at
  // the same price.
  player().Back();
  player().WaitUntil("the wheel again", [&] { return player().CanTap(kSpin); });
  EXPECT_EQ(player().Read(kSpinLabel), "1.99€");
  player().Tap(kClose);
  const auto result = Closed();
  EXPECT_EQ(result.ChipsAmount, 0);
  // A declined payment uses up no spin.
  EXPECT_TRUE(result.PremiumWheelAvailable);
  // Each also holds for an empty list, so this allows no errors at all but rejects one of another
  // kind.
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("PaymentDeclined")));
}

TEST_F(WheelJourney, AStoreThatNeverAnswersStillLetsTheScreenCloseAndALateConfirmationIsRestored) {
  Launch({"wheel premium 1", "gift wheel off"}, {.size = {800, 360}, .locale = "fr_FR"});
  Store().outcomes = {standin::PurchaseOutcome::Stalls};
  Open();
  player().RunFor(5s);
  Stage("premium");
  EXPECT_EQ(player().Read(kSpinLabel), "1,99\u00a0€") << "the store's price, in the device's language";
  player().Tap(kSpin);
  // Two seconds are enough for the purchase to be under way with the store silent, so the tap on
  // Close meets a pending purchase.
  player().RunFor(2s);
  player().Tap(kClose);
  const auto result = Closed();
  EXPECT_EQ(result.ChipsAmount, 0);
  EXPECT_FALSE(player().Sees(kClose));
  EXPECT_TRUE(player().CanTap("ZediviTile"));

  // The message center has never been opened: its part in the lobby fetches the gifts again for the badge.
  const size_t fetched = Calls("GetMessages");
  Store().Release();
  player().WaitUntil("the restore popup", [&] { return player().Sees(Localize("SHOP_POPUP_WHEEL_RESTORED_TITLE")); });
  Stage("restored");
  player().WaitUntil("the gifts fetched again", [&] { return Calls("GetMessages") == fetched + 1; });
  EXPECT_FALSE(The<social::MessagesCenterEntryScript>().panel.IsBuilt());
  EXPECT_TRUE(WasLogged("Purchase flow not in progress"));
  EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), Me().chips);
  // The errors are taken without a check, so this test says nothing about which ones are logged.
  TakeErrors();
}

// The first confirmation of the spin is credited but its answer is lost; the store delivers the purchase again, and the
// server answers that it was taken before, with the balance that holds the prize.
class LostConfirmationJourney : public WheelJourney {
 protected:
  // To be called before the confirmation goes out: before the wheel opens when the store answers
  // at once, or just before Release when it stalls.
  void LoseTheNextAnswer() { Do("standin cut ValidateGooglePurchaseWithCurrency"); }
  /// The player sees the server's balance, and neither popup says that the paid spin failed.
  void ExpectTheCreditShown() {
    // The two waits come first, so that the popups and the cancelled record are looked for after
    // the whole exchange has ended and not before they could appear.
    player().WaitUntil("the purchase finished", [&] { return Store().finished.size() == 1; }, 10s);
    player().WaitUntil("the counter at the server's balance",
                       [&] { return player().Read("Chips") == LocalizeNumber(Me().chips); });
    EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), Me().chips);
    EXPECT_FALSE(player().Sees(Localize("SHOP_POPUP_TRANSACTION_ERROR_TITLE")));
    EXPECT_FALSE(player().Sees(Localize("SHOP_POPUP_WHEEL_ALREADY_TAKEN_TITLE")));
    EXPECT_EQ(driver->StandIn().Shared<standin::MoneyPurchases>().statuses.count("wheel-1"), 0u)
        << "a credited purchase is not cancelled";
    EXPECT_FALSE(WasLogged("Purchase failed"));
  }
};

TEST_F(LostConfirmationJourney, ASpinCreditedBeforeShowsTheServersBalanceAndTheWheelGoesOn) {
  Launch({"wheel premium 1", "gift wheel off"});
  const int before = Me().chips;
  LoseTheNextAnswer();
  Open();
  player().RunFor(5s);
  player().Tap(kSpin);
  // Nobody presses to collect here: once its lost answer is settled, the wheel has to close by
  // itself and with a result that is Ok.
  const auto result = Closed();
  Stage("credited-before");
  EXPECT_GT(Me().chips, before);
  ExpectTheCreditShown();
  EXPECT_EQ(result.ChipsBalance, Me().chips);
  EXPECT_FALSE(result.PremiumWheelAvailable) << "the offer was fetched again";
  EXPECT_FALSE(player().Sees(kClose));
  TakeErrors();
}

TEST_F(LostConfirmationJourney, ASpinCreditedBeforeAfterTheScreenGaveUpShowsTheServersBalance) {
  Launch({"wheel premium 1", "gift wheel off"});
  Store().outcomes = {standin::PurchaseOutcome::Stalls};
  Open();
  player().RunFor(5s);
  player().Tap(kSpin);
  player().RunFor(2s);
  player().Tap(kClose);
  Closed();
  LoseTheNextAnswer();
  // Read after the screen has closed and before the store is released, so a rise can come from the
  // late confirmation alone.
  const int before = Me().chips;
  Store().Release();
  ExpectTheCreditShown();
  EXPECT_GT(Me().chips, before);
  // This popup greets a late confirmation whose answer arrives; a spin credited before has to do
  // without it.
  EXPECT_FALSE(player().Sees(Localize("SHOP_POPUP_WHEEL_RESTORED_TITLE")));
  TakeErrors();
}

TEST_F(WheelJourney, ARefusedPurchaseSaysTheSpinIsTakenAndCloses) {
  Launch({"wheel premium 1", "gift wheel off"});
  Open();
  // The offer was built while a spin was left, and the server loses it once the wheel is open. The
  // refusal has to come before the store is asked, as the count of started purchases shows.
  Me().gifts.wheelPremiumLeft = 0;
  player().RunFor(5s);
  player().Tap(kSpin);
  player().WaitUntil("the popup", [&] { return player().Sees(Localize("SHOP_POPUP_WHEEL_ALREADY_TAKEN_TITLE")); });
  Stage("already-taken");
  EXPECT_EQ(Store().purchasesStarted, 0);
  player().WaitUntil("the wheel to close", [&] { return shown_.IsDone(); });
  // The result is a failure here, which is why the test doesn't go through Closed: that expects an
  // Ok outcome.
  EXPECT_FALSE(shown_.TakeResult().IsOk());
  EXPECT_FALSE(player().Sees(kDescription));
}

TEST_F(WheelJourney, ClosingDuringAnIntroKeepsTheEarlierWin) {
  Launch({"wheel premium 1"}, {.size = {800, 360}, .locale = "fr_FR"});
  const int before = Me().chips;
  Open();
  Stage("free");
  SpinAndCollect("free-won");
  player().RunFor(1s);
  // A second after the free win the premium wheel is still making its entrance. Leaving now must
  // hand back the free win and start no purchase.
  player().Back();
  const auto result = Closed();
  EXPECT_EQ(result.ChipsAmount, Me().chips - before);
  EXPECT_TRUE(result.PremiumWheelAvailable);
  EXPECT_EQ(Calls("InitPurchase"), 0u);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(WheelJourney, TheCentersWheelRowOpensTheWheelWhoseFreeSpinPaysAndLeadsBackToTheCenter) {
  for (const auto& [size, locale] :
       {std::pair{PictureSize{1280, 720}, "en_US"}, std::pair{PictureSize{800, 360}, "fr_FR"}}) {
    SCOPED_TRACE(locale);
    Launch({"player tutorialsSeen [1,2,6]", "startup googleIncentiveReward 0", "gift daily off"},
           {.size = size, .locale = locale});
    const int before = Me().chips;
    player().WaitUntil("the badge", [&] { return player().Sees("TopMenu/Buttons/Gift/Badge"); });
    player().Tap("TopMenu/Buttons/Gift");
    player().Wait("MessagesCenter/Header/Close");
    player().RunFor(1s);
    Stage(std::string("center-") + locale);
    // The wheel's row comes first.
    const auto seen = player().Screen();
    // Nodes other than claim buttons count as lying at the largest float, so the leftmost claim
    // wins: of claims at 300 and 700, the one at 300. With no claim on screen all nodes tie and
    // the first is returned, which the assertion below catches.
    const auto claim = std::ranges::min_element(seen, {}, [](const drive::SeenNode& node) {
      return node.path.ends_with("/Gift/Action/Claim") ? node.rect.min.x : std::numeric_limits<float>::max();
    });
    ASSERT_TRUE(claim->path.ends_with("/Gift/Action/Claim"));
    player().Click(claim->rect.Center());
    // The push question may come first.
    player().WaitUntil("the spin button", [&] {
      if (player().CanTap("Later")) player().Tap("Later");
      if (player().CanTap("Plus tard")) player().Tap("Plus tard");
      return player().CanTap(kSpin);
    });
    player().RunFor(1s);
    Stage(std::string("wheel-") + locale);
    ExpectUsable();

    SpinAndCollect(std::string("won-") + locale);
    EXPECT_EQ(Calls("AcceptFreeWheelOfFortuneGift"), 1u);
    EXPECT_GT(Me().chips, before);
    EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), Me().chips);
    player().WaitGone(kClose);
    player().RunFor(2s);
    Stage(std::string("back-") + locale);
    EXPECT_EQ(player().Read("Chips"), LocalizeNumber(Me().chips));
    EXPECT_TRUE(player().CanTap("MessagesCenter/Header/Close"));
    EXPECT_FALSE(player().Sees("SpinnerTopMost"));
    player().Tap("MessagesCenter/Header/Close");
    player().WaitGone("MessagesCenter/Header/Close");
    WaitForChooser();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Ends this round's app so that the next Launch starts afresh. The test framework calls
    // TearDown once more after the body, so it has to bear being called twice.
    TearDown();
  }
}

}  // namespace
}  // namespace zedivi
