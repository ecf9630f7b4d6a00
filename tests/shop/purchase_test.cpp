/*
 * Runs whole purchases through a simulated store and a simulated server: the player signs in, the
 * store starts, a purchase is paid, the server validates it, and only then is it finished at the
 * store. What is not finished is handed back by the store, in the same lobby or in the next one,
 * and the tests check that it is credited once and retried a limited number of times. The fixture
 * records each outcome, failure, deferral, store start and catalogue from the lobby's streams. The
 * later tests cover ids, records, the transaction history and the catalogue.
 */
#include <map>

#include "analytics/event_logger.h"
#include "analytics/kits/attribution.h"
#include "engine/io/json_record.h"
#include "foundation/streams/bindings.h"
#include "shop/chips/shop_chips.h"
#include "shop/chips/transaction_history.h"
#include "shop/iap/purchase_end.h"
#include "standin/world.h"
#include "ui/popups/popup_config.h"
#include "ui/popups/popup_manager.h"
#include "web/web_test.h"

namespace zedivi::shop {
namespace {

using standin::PurchaseOutcome;
using standin::StoreStart;

// The store's name for shop product 1112, made of the configured prefix and the number.
constexpr char kPack[] = "zedivi.product.1112";

struct Logger final : analytics::IEventLogger {
  void CustomEvent(const std::string&, bool, const analytics::Parameters&) override {}
  void BannerDisplay(const analytics::Parameters&) override {}
  void InterstitialDisplay(const std::string&, const analytics::Parameters&) override {}
  void RewardedDisplay(const std::string&, const analytics::Parameters&) override {}
  void AdvertisementRevenueEvent(const std::string&, const std::string&, double, const std::string&, const std::string&,
                                 const std::string&, const std::string&, const std::string&,
                                 const analytics::Parameters&) override {}
  void InAppPurchase(bool isProdEnv, double price, const std::string& currency, uint16_t, const std::string& productId,
                     const std::string&, bool) override {
    // Joins the fields into one line, so a test can compare a whole purchase at once. The quantity
    // and the transaction's other details are left out.
    purchases.push_back(fmt::format("{} {} {} {}", isProdEnv, price, currency, productId));
  }
  void Login(const std::string&, const analytics::Parameters&) override {}
  void SetUserId(const std::string&) override {}
  void SetAdid(const std::string&) override {}
  void SetLoginService(const std::string&) override {}
  void RemoveLoginService() override {}
  void SetStockCoins(int32_t) override {}

  std::vector<std::string> purchases;
};

struct Popups final : ui::IPopupManager {
  void ShowPopup(ui::PopupConfig& config) override { shown.push_back(&config); }
  void CancelPopup(ui::PopupConfig&) override {}
  bool IsPopupWaitingOrShowing(const ui::PopupConfig&) const override { return false; }
  bool IsPopupShowing(const ui::PopupConfig&) const override { return false; }
  bool PopupOpen() const override { return false; }
  void BackFromCurrentPopup() override {}
  // Records the popup as ShowPopup does and answers Closed without waiting, so a flow that asks
  // the player goes straight on.
  Task<ui::PopupAnswer> Ask(ui::PopupConfig& config, CancellationToken) override {
    shown.push_back(&config);
    co_return ui::PopupAnswer::Closed;
  }

  std::vector<ui::PopupConfig*> shown;
};

class LoginOver final : public SubjectStream<Unit, ILoginOverStream> {};

/// Closes only while it is shown, as the shop does.
struct ShopScreen final : Lifetime, Implements<ICanvasShop> {
  // Counts only the requests that would really close something, while HideLoading counts every
  // call. Together they tell a shop that was closed from one that merely lost its spinner.
  void HandleQuitClicked() override { closed += shown ? 1 : 0; }
  void HideLoading() override { ++loadingHidden; }
  bool shown = true;
  int closed = 0;
  int loadingHidden = 0;
};

/// A lobby's purchase flow, with the simulated store and the stand-in's shop. A new lobby stands for the game started
/// again: the store, which outlives it, hands the purchases that are not finished to the new one.
class Purchase : public web::WebTest {
 protected:
  Purchase() {
    MainConfig().SetString("AndroidItemPrefix", "zedivi.product.");
    MainConfig().SetBool("ConnectionAvailable", true);
    auto& world = server.Shared<standin::World>();
    world.SignUp("buyer").token = "7.secret";
    // The token has to be given to the player before this lookup, whose result is dereferenced.
    world.lastSignedIn = world.FindByToken("7.secret")->id;
    OpenLobby();
  }

  void OpenLobby() {
    Open([this](Container& context) {
      context.BindInstance(MainConfig());
      IAPHelperInstallerSO::InstallBindings(context);
      IAPInstaller::InstallBindings(context);
      TransactionHistoryInstaller::InstallBindings(context);
      BindStream<LoginOver>(context);
      context.Bind<analytics::AdjustTackEventsService>();
      context.BindInstance<analytics::IEventLogger>(logger);
      context.BindInstance<ui::IPopupManager>(popups);
      context.BindInstance<ui::PopupConfig>(errorPopup).WithId(kDefaultIAPError);
      context.BindInstance<ui::PopupConfig>(notReceivedPopup).WithId(kPopupShopNotReceived);
      context.BindInstance<ICanvasShop>(screen);
      BindStream<WantToRequestShopProductStream>(context);
      BindController<ShopChipsController>(context);
    });
    // These records start afresh with each lobby. The logger, the popups and the screen are left
    // as they are, so their counts run over all the lobbies of a test.
    confirmed.clear();
    failures.clear();
    deferrals.clear();
    starts.clear();
    // Each lobby has a new container with new streams, so the subscriptions must be made again
    // each time.
    context->Resolve<IConfirmedTransactionParametersStream>().Subscribe(
        owner, [this](const TransactionParameters& outcome) { confirmed.push_back(outcome); });
    context->Resolve<IObservable<PurchaseFailedProduct>>().Subscribe(
        owner, [this](const PurchaseFailedProduct& failure) { failures.push_back(failure); });
    context->Resolve<IObservable<DeferredPurchase>>().Subscribe(
        owner, [this](const DeferredPurchase& deferral) { deferrals.push_back(deferral); });
    context->Resolve<IObservable<IAPInitializedInfo>>().Subscribe(
        owner, [this](const IAPInitializedInfo& info) { starts.push_back(info.Success); });
    catalogues.clear();
    // Catalogues are kept as Json, so a record does not change with the shop's own objects later.
    context->Resolve<IShopProductReceivedStream>().Subscribe(
        owner, [this](const ShopInfos& catalogue) { catalogues.push_back(ToJson(catalogue)); });
  }

  IAPManager& Manager() { return context->Resolve<IAPManager>(); }
  // The cast holds because OpenLobby binds LoginOver as the stream behind this interface.
  void SignIn() { static_cast<LoginOver&>(context->Resolve<ILoginOverStream>()).OnNext(); }
  /// Signed in, with the store started with the pack.
  void Started() {
    // The default product is named before the sign-in that starts the store, so the store has
    // something to register. The assertion below leaves only this helper when it fails, and the
    // calling test goes on.
    context->Resolve<IIAPHelper>().SetDefaultShopId(1112);
    SignIn();
    ASSERT_TRUE(RunUntil([this] { return Manager().IsInitialized(); }, 10s));
  }
  void Buy(int id = 1112) { context->Resolve<IStartPurchase>().StartPurchase(id); }
  // Waits for at least `count` outcomes, so a test that must exclude one more has to run on and
  // check the size itself. The long limit leaves room for the pauses between retries.
  bool Confirmations(size_t count) {
    return RunUntil([&] { return confirmed.size() >= count; }, 120s);
  }
  int ErrorPopups() const { return static_cast<int>(std::ranges::count(popups.shown, &errorPopup)); }
  // Reads the chips on the server's side, so it shows what was really credited and not what the
  // game displays.
  int Balance() { return server.Shared<standin::World>().Me().chips; }

  Logger logger;
  Popups popups;
  ui::PopupConfig errorPopup;
  ui::PopupConfig notReceivedPopup;
  ShopScreen screen;
  std::vector<Json> catalogues;
  std::vector<TransactionParameters> confirmed;
  std::vector<PurchaseFailedProduct> failures;
  std::vector<DeferredPurchase> deferrals;
  std::vector<bool> starts;
};

TEST_F(Purchase, IsCreditedOnceAndOnlyThenFinishedAtTheStore) {
  Started();
  const int before = Balance();
  Buy();
  ASSERT_TRUE(Confirmations(1));
  const auto& outcome = confirmed[0];
  EXPECT_EQ(outcome.Status, TransactionAnswer::Ok);
  EXPECT_EQ(outcome.ProductItemType, PurchaseAnswerProductItemType::ChipsPack);
  EXPECT_EQ(outcome.ChipsGain, 5000);
  EXPECT_EQ(outcome.NbChips, before + 5000);
  ASSERT_TRUE(outcome.Product);
  EXPECT_EQ(outcome.Product->Product.id, kPack);
  EXPECT_FALSE(outcome.IsRestored);
  // The outcome is published before the purchase is finished at the store, so the checks of the
  // store need a little more time.
  RunFor(1s);
  EXPECT_EQ(kits.store->finished, std::vector<std::string>{kPack});
  EXPECT_TRUE(kits.store->unfinished.empty());
  // The price and the currency come from the store's product: production, 1.99, EUR.
  EXPECT_EQ(logger.purchases, std::vector<std::string>{"true 1.99 EUR zedivi.product.1112"});
  EXPECT_EQ(kits.attribution->events.size(), 1u);
  EXPECT_TRUE(kits.monitoring->payer);
  EXPECT_EQ(ErrorPopups(), 0);

  const auto calls = server.Calls("ValidateGooglePurchaseWithCurrency");
  ASSERT_EQ(calls.size(), 1u);
  std::vector<std::string> keys;
  // Gathers the names in the order sent, so the comparison fixes the order of the fields as well
  // as their presence.
  for (const auto& member : calls[0].body.Members()) keys.push_back(member.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"userToken", "jsonData", "token", "paidAmount", "currency", "platform"}));
  // Sent as the text "1.99", not as a count of millionths.
  EXPECT_EQ(calls[0].body["paidAmount"].AsText(), "1.99");
  EXPECT_EQ(Balance(), before + 5000);
}

TEST_F(Purchase, ThatTheServerCannotConfirmIsHandedBackAfterARestartAndCreditedOnce) {
  Started();
  const int before = Balance();
  // Three failed calls are enough to end this confirmation in an error. The outcome then carries
  // no product, and the default error popup is shown.
  Command("fail ValidateGooglePurchaseWithCurrency 3");
  Buy();
  ASSERT_TRUE(Confirmations(1));
  EXPECT_EQ(confirmed[0].Status, TransactionAnswer::Error);
  EXPECT_FALSE(confirmed[0].Product);
  EXPECT_EQ(ErrorPopups(), 1);
  TakeErrors();
  RunFor(1s);
  // An unconfirmed purchase must stay unfinished: the store hands back only what is not finished,
  // and finishing it here would lose the player's money.
  EXPECT_TRUE(kits.store->finished.empty());
  ASSERT_EQ(kits.store->unfinished.size(), 1u);
  EXPECT_EQ(Balance(), before);

  OpenLobby();
  Started();
  ASSERT_TRUE(Confirmations(1));
  EXPECT_EQ(confirmed[0].Status, TransactionAnswer::Ok);
  // Nothing was bought in this lobby, so the purchase is marked as restored, which the shop uses
  // to leave out the chest.
  EXPECT_TRUE(confirmed[0].IsRestored);
  RunFor(1s);
  EXPECT_EQ(kits.store->finished, std::vector<std::string>{kPack});
  EXPECT_EQ(Balance(), before + 5000);

  // A third lobby shows that the finished purchase does not come back. The 5 s give a wrong second
  // confirmation time to appear.
  OpenLobby();
  Started();
  RunFor(5s);
  EXPECT_TRUE(confirmed.empty());
  EXPECT_EQ(Balance(), before + 5000);
}

/// Paid in an earlier life of the game, killed before it heard of the purchase: the next start registers only the
/// default product, and the store still hands the purchase back, which is credited once and finished.
TEST_F(Purchase, APurchasePaidBeforeTheGameHeardOfItIsCreditedAtTheNextStart) {
  const int before = Balance();
  kits.store->unfinished.push_back({kPack, "GPA.0001"});
  // Names another product than the one paid for, so 1112 is not among those registered when its
  // purchase comes back.
  context->Resolve<IIAPHelper>().SetDefaultShopId(1117);
  SignIn();
  ASSERT_TRUE(Confirmations(1));
  EXPECT_EQ(kits.store->registered, std::vector<std::string>{"zedivi.product.1117"});
  EXPECT_EQ(confirmed[0].Status, TransactionAnswer::Ok);
  EXPECT_TRUE(confirmed[0].IsRestored);
  EXPECT_EQ(confirmed[0].ChipsGain, 5000);
  RunFor(1s);
  EXPECT_EQ(kits.store->finished, std::vector<std::string>{kPack});
  EXPECT_EQ(Balance(), before + 5000);
  // The amount is still that of the pack, although the game had registered only 1117 at the start.
  EXPECT_EQ(server.Calls("ValidateGooglePurchaseWithCurrency")[0].body["paidAmount"].AsText(), "1.99");

  OpenLobby();
  Started();
  RunFor(5s);
  EXPECT_TRUE(confirmed.empty());
  EXPECT_EQ(Balance(), before + 5000);
}

/// The store hands an unfinished purchase back after each fetch of products, which is how a confirmation is retried.
TEST_F(Purchase, ServerAnswersThatAreRetriedEndInOneOutcome) {
  // One script for the server and what must come of it: the final status, whether the outcome
  // carries a product, how many default popups are shown, and how many times the server is called.
  struct Case {
    std::string script;
    TransactionAnswer status;
    bool withProduct;
    int defaultPopups;
    int tries;
  };
  // Four calls are one try and three retries. Three errors leave the fourth call to succeed, and
  // four use up the tries. A readable answer yields a product even when it is a refusal, so the
  // default popup is kept for outcomes without one. ProductNotFound is final and is not retried.
  // The script with "always" stands last, since the loop does not clear scripts.
  const Case cases[] = {
      {"shop answer Error 4", TransactionAnswer::Error, true, 0, 4},
      {"shop answer Error 3", TransactionAnswer::Ok, true, 0, 4},
      {"shop nopit 4", TransactionAnswer::Error, false, 1, 4},
      {"shop answer ProductNotFound", TransactionAnswer::ProductNotFound, true, 0, 1},
      // An answer that does not read is retried as an error is, and fails in the end.
      {"garbage ValidateGooglePurchaseWithCurrency always", TransactionAnswer::Error, false, 1, 4},
  };
  Started();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.script);
    // Drops the purchase that a failed case left behind; the store would hand it to the next lobby
    // and spoil that case's counts.
    kits.store->unfinished.clear();
    OpenLobby();
    Started();
    server.ForgetCalls();
    popups.shown.clear();
    Command(each.script);
    Buy();
    ASSERT_TRUE(Confirmations(1));
    // Outlasts the first outcome, so that a second one for the same purchase would be seen by the
    // size check.
    RunFor(2s);
    EXPECT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0].Status, each.status);
    EXPECT_EQ(confirmed[0].Product.has_value(), each.withProduct);
    EXPECT_EQ(ErrorPopups(), each.defaultPopups);
    EXPECT_EQ(server.Calls("ValidateGooglePurchaseWithCurrency").size(), static_cast<size_t>(each.tries));
    // Only a credited purchase is finished. ProductNotFound ends the retries, but leaves the
    // purchase with the store.
    EXPECT_EQ(kits.store->unfinished.empty(), each.status == TransactionAnswer::Ok);
    // The count is back to zero whatever the outcome, so the next purchase has all its retries.
    EXPECT_EQ(context->Resolve<ConfirmPurchaseController>().RetryCount(), 0);
    TakeErrors();
  }
}

/// The store hands back every unfinished purchase after any fetch, so a retry of one purchase hands back the others.
/// Each is confirmed at most once more for each of its own retries, one purchase at a time, after a pause when the
/// server credited nothing; a purchase whose confirmation is under way or over is not confirmed again in the same
/// lobby.
TEST_F(Purchase, EachPurchaseIsTriedAtMostItsRetriesWhateverTheStoreHandsBack) {
  Started();
  Command("garbage ValidateGooglePurchaseWithCurrency always");
  Buy();
  ASSERT_TRUE(Confirmations(1));
  RunFor(2s);
  // The first purchase has used up its tries but is still unfinished, so each fetch made for this
  // second one hands the first back as well. It must not be confirmed again.
  Buy();
  ASSERT_TRUE(Confirmations(2));
  // Another shop registers its products, and the store hands both purchases back once more.
  Manager().AddAdditionalProduct({{"zedivi.product.1501", sdk::StoreProductType::Consumable}}, {}, {});
  // Long enough for any further confirmation to show up, so that the two sizes below really are
  // final.
  RunFor(60s);
  EXPECT_EQ(confirmed.size(), 2u);
  EXPECT_EQ(kits.store->unfinished.size(), 2u);

  const auto calls = server.Calls("ValidateGooglePurchaseWithCurrency");
  std::map<std::string, size_t> tries;
  for (size_t call = 0; call < calls.size(); ++call) {
    // Counted by receipt, since both purchases are of the same product and only the order differs.
    ++tries[calls[call].body["token"].AsText()];
    if (call > 0) {
      // Holds between any two calls that follow each other, whichever purchase they belong to. The
      // factor leaves 1% for the rounding of times.
      EXPECT_GE(calls[call].time - calls[call - 1].time, ConfirmPurchaseController::kPauseAfterRefusal * 0.99);
    }
  }
  EXPECT_EQ(tries, (std::map<std::string, size_t>{{"signed-GPA.0001", 1 + ConfirmPurchaseController::MaxRetryCount},
                                                  {"signed-GPA.0002", 1 + ConfirmPurchaseController::MaxRetryCount}}));
  EXPECT_EQ(context->Resolve<ConfirmPurchaseController>().RetryCount(), 0);
  TakeErrors();

  // A server that refuses at once: the purchases handed back at the next lobby are asked one at a time, paced.
  Command("clear");
  Command("fail ValidateGooglePurchaseWithCurrency always");
  server.ForgetCalls();
  OpenLobby();
  Started();
  // This makes the store fetch once more while purchases are being confirmed, which hands them
  // back a second time.
  Manager().AddAdditionalProduct({{"zedivi.product.1501", sdk::StoreProductType::Consumable}}, {}, {});
  ASSERT_TRUE(Confirmations(2));
  // Both purchases fail, but with few calls in all. The check below adds that the first and the
  // last call are at least a pause apart, so the two were not sent together.
  EXPECT_LE(server.Calls("ValidateGooglePurchaseWithCurrency").size(), 6u);
  EXPECT_GE(server.Calls("ValidateGooglePurchaseWithCurrency").back().time -
                server.Calls("ValidateGooglePurchaseWithCurrency").front().time,
            ConfirmPurchaseController::kPauseAfterFailure);
  TakeErrors();

  // Once the server is sound, the next lobby credits both, once each.
  Command("clear");
  // Taken after the failures, so the gain of 10000 comes from this last lobby: two packs of 5000.
  const int before = Balance();
  OpenLobby();
  Started();
  Manager().AddAdditionalProduct({{"zedivi.product.1501", sdk::StoreProductType::Consumable}}, {}, {});
  ASSERT_TRUE(Confirmations(2));
  RunFor(5s);
  EXPECT_EQ(confirmed.size(), 2u);
  EXPECT_TRUE(kits.store->unfinished.empty());
  EXPECT_EQ(Balance(), before + 2 * 5000);
}

TEST_F(Purchase, AnOrderCreditedBeforeIsFinishedWithoutAnEvent) {
  Started();
  Buy();
  ASSERT_TRUE(Confirmations(1));
  RunFor(1s);
  // The same order, as a store that missed the finishing would hand it back.
  kits.store->unfinished.push_back({kPack, "GPA.0001"});
  OpenLobby();
  Started();
  ASSERT_TRUE(Confirmations(1));
  // The server knows the order and credits nothing new. The purchase is still finished, since it
  // would otherwise come back at each start.
  EXPECT_EQ(confirmed[0].Status, TransactionAnswer::AlreadyTaken);
  RunFor(1s);
  EXPECT_TRUE(kits.store->unfinished.empty());
  // The logger outlives the lobby, so a count of 1 is that of the first purchase: the repeated one
  // was not reported as revenue.
  EXPECT_EQ(logger.purchases.size(), 1u);
  EXPECT_EQ(kits.attribution->events.size(), 1u);
  EXPECT_EQ(ErrorPopups(), 0);
}

TEST_F(Purchase, AGarbledReceiptIsAFailedConfirmation) {
  Started();
  // The receipt fails to read in the game, before any call to the server. The purchase stays with
  // the store, just as after a refusal.
  kits.store->outcomes = {PurchaseOutcome::GarblesReceipt};
  Buy();
  ASSERT_TRUE(Confirmations(1));
  EXPECT_EQ(confirmed[0].Status, TransactionAnswer::Error);
  EXPECT_FALSE(confirmed[0].Product);
  EXPECT_EQ(ErrorPopups(), 1);
  EXPECT_TRUE(server.Calls("ValidateGooglePurchaseWithCurrency").empty());
  EXPECT_EQ(kits.store->unfinished.size(), 1u);
  EXPECT_TRUE(WasLogged("ConfirmPurchaseController - Error: "));
  TakeErrors();
}

TEST_F(Purchase, TheStoresOtherAnswers) {
  Started();
  // Used one for each purchase, in this order: a cancelled one, a declined one, then a deferred
  // one.
  kits.store->outcomes = {PurchaseOutcome::IsCancelled, PurchaseOutcome::Fails, PurchaseOutcome::Defers};
  Buy();
  Buy();
  ASSERT_TRUE(RunUntil([this] { return failures.size() == 2; }));
  EXPECT_EQ(failures[0].Reason, sdk::PurchaseFailureReason::UserCancelled);
  EXPECT_EQ(failures[1].Reason, sdk::PurchaseFailureReason::PaymentDeclined);
  EXPECT_EQ(ErrorPopups(), 0);
  // A purchase that the player cancels is logged as an error like any other failure.
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("PurchaseFailureReason: UserCancelled")));

  Buy();
  ASSERT_TRUE(RunUntil([this] { return deferrals.size() == 1; }));
  // A deferred purchase is not paid yet, so nothing may be confirmed until the store releases it.
  RunFor(2s);
  EXPECT_TRUE(confirmed.empty());
  kits.store->Release();
  ASSERT_TRUE(Confirmations(1));
  EXPECT_EQ(confirmed[0].Status, TransactionAnswer::Ok);
}

TEST_F(Purchase, BuyingBeforeTheStoreHasStartedFailsWithTheDefaultPopup) {
  Buy();
  // Checked without running any time: the failure is published within the call to buy.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_FALSE(failures[0].Product);
  EXPECT_EQ(failures[0].Reason, sdk::PurchaseFailureReason::PurchasingUnavailable);
  EXPECT_EQ(ErrorPopups(), 1);
  TakeErrors();

  Started();
  failures.clear();
  // The store has started but does not know this id. The reason differs from the first failure,
  // and the popup count goes on from 1 to 2, as the popups are not cleared.
  Buy(4242);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_FALSE(failures[0].Product);
  EXPECT_EQ(failures[0].Reason, sdk::PurchaseFailureReason::ProductUnavailable);
  EXPECT_EQ(ErrorPopups(), 2);
  TakeErrors();
}

TEST_F(Purchase, AStoreThatDoesNotStartIsTriedAgainAtTheFirstTickWithNetwork) {
  // The store gives no answer at all, so the manager has to give up by itself. After 3.5 s it has
  // reported one failed start.
  kits.store->start = StoreStart::Silent;
  SignIn();
  RunFor(3.5s);
  EXPECT_EQ(starts, std::vector<bool>{false});
  EXPECT_EQ(kits.store->starts, 1);

  kits.network->reachability = sdk::NetworkReachability::NotReachable;
  // No new start is tried without a network, even in 12 s, although 5.1 s are enough for one once
  // the network is back.
  RunFor(12s);
  EXPECT_EQ(kits.store->starts, 1);
  kits.store->start = StoreStart::Ready;
  kits.network->reachability = sdk::NetworkReachability::LocalAreaNetwork;
  RunFor(5.1s);
  EXPECT_EQ(kits.store->starts, 2);
  ASSERT_TRUE(RunUntil([this] { return Manager().IsInitialized(); }, 2s));
  EXPECT_EQ(starts.back(), true);
  TakeErrors();

  // Started once, it answers at once.
  starts.clear();
  SignIn();
  // Checked without running any time: the known result is published again, and the store is not
  // started a second time.
  EXPECT_EQ(starts, std::vector<bool>{true});
  EXPECT_EQ(kits.store->starts, 2);
}

TEST_F(Purchase, ShopIdsAndStoreIdsMapBothWays) {
  auto& helper = context->Resolve<IIAPHelper>();
  EXPECT_EQ(helper.GetProductThirdPartyId(1117), "zedivi.product.1117");
  // The id is the prefix and the number, whether or not the store sells such a product.
  EXPECT_EQ(helper.GetProductThirdPartyId(7), "zedivi.product.7");
  EXPECT_EQ(helper.GetProductIdFromThirdParty("zedivi.product.1117"), 1117);
  // The other way needs digits after the prefix, and an id shorter than the prefix is refused with
  // the same exception.
  EXPECT_THROW(helper.GetProductIdFromThirdParty("zedivi.product.x"), std::invalid_argument);
  EXPECT_THROW(helper.GetProductIdFromThirdParty("short"), std::invalid_argument);
}

TEST(PurchaseRecords, StatusesReadByNameOrNumber) {
  EXPECT_EQ(ParseTransactionAnswer("AlreadyTaken"), TransactionAnswer::AlreadyTaken);
  EXPECT_EQ(ParseTransactionAnswer("2"), TransactionAnswer::AlreadyTaken);
  // Names are matched with their case, and a number must belong to a known status: 2 does, 4 does
  // not.
  EXPECT_THROW(ParseTransactionAnswer("ok"), std::invalid_argument);
  EXPECT_THROW(ParseTransactionAnswer(""), std::invalid_argument);
  EXPECT_THROW(ParseTransactionAnswer("4"), std::invalid_argument);
  EXPECT_EQ(ParseProductItemType("8"), PurchaseAnswerProductItemType::WheelOfFortunePremium);

  const sdk::StoreProduct a{.id = "a"};
  const sdk::StoreProduct b{.id = "b"};
  using enum sdk::PurchaseFailureReason;
  // Two failures with products are equal when the product is the same, whatever the reason. The
  // reason decides only when neither has a product, and a failure with one never equals a failure
  // without.
  EXPECT_EQ((PurchaseFailedProduct{a, UserCancelled}), (PurchaseFailedProduct{a, PaymentDeclined}));
  EXPECT_NE((PurchaseFailedProduct{a, UserCancelled}), (PurchaseFailedProduct{b, UserCancelled}));
  EXPECT_EQ((PurchaseFailedProduct{std::nullopt, Unknown}), (PurchaseFailedProduct{std::nullopt, Unknown}));
  EXPECT_NE((PurchaseFailedProduct{std::nullopt, Unknown}), (PurchaseFailedProduct{std::nullopt, UserCancelled}));
  EXPECT_NE((PurchaseFailedProduct{a, Unknown}), (PurchaseFailedProduct{std::nullopt, Unknown}));

  // Millionths become a decimal with a point and no trailing zeros: 20,000,000 gives "20" and
  // 50,000 gives "0.05".
  EXPECT_EQ((sdk::StoreProduct{.localizedPriceMicros = 1'990'000}.InvariantPrice()), "1.99");
  EXPECT_EQ((sdk::StoreProduct{.localizedPriceMicros = 20'000'000}.InvariantPrice()), "20");
  EXPECT_EQ((sdk::StoreProduct{.localizedPriceMicros = 50'000}.InvariantPrice()), "0.05");
  EXPECT_EQ((sdk::StoreProduct{.localizedPriceMicros = -1'500'000}.InvariantPrice()), "-1.5");
  // The lowest value has no positive counterpart in 64 bits, so the sign cannot simply be taken
  // off before the digits are written.
  EXPECT_EQ((sdk::StoreProduct{.localizedPriceMicros = INT64_MIN}.InvariantPrice()), "-9223372036854.775808");
}

TEST_F(Purchase, TheHistoryListsThePurchase) {
  Started();
  Buy();
  ASSERT_TRUE(Confirmations(1));
  std::vector<GetTransactionHistoryModel> histories;
  // Subscribed before the first request, so that no answer is missed. Each request below must add
  // exactly one history.
  context->Resolve<IGetTransactionHistoryAnswerStream>().Subscribe(
      owner, [&](const GetTransactionHistoryModel& history) { histories.push_back(history); });
  auto& request = context->Resolve<IRequestTransactionHistorySetter>();

  request.RequestTransactionHistory();
  ASSERT_TRUE(RunUntil([&] { return histories.size() == 1; }));
  ASSERT_FALSE(histories[0].Items().empty());
  EXPECT_EQ(histories[0].Items()[0].Desc, "Chips pack");
  EXPECT_EQ(histories[0].Items()[0].ChipsAmount, 5000);

  // An answer that cannot be read, and a request that failed, each give an empty history, so that nothing waits for
  // ever; only the failed request shows the error popup.
  Command("garbage GetTransactionHistory");
  request.RequestTransactionHistory();
  ASSERT_TRUE(RunUntil([&] { return histories.size() == 2; }));
  EXPECT_EQ(popup.shown, 0);
  EXPECT_TRUE(histories[1].Items().empty());
  Command("fail GetTransactionHistory 3");
  request.RequestTransactionHistory();
  ASSERT_TRUE(RunUntil([&] { return histories.size() == 3; }));
  EXPECT_EQ(popup.shown, 1);
  EXPECT_TRUE(histories[2].Items().empty());
  TakeErrors();

  // The next answer is heard again; a history without transactions is one with no items.
  Command("player transactions []");
  request.RequestTransactionHistory();
  ASSERT_TRUE(RunUntil([&] { return histories.size() == 4; }));
  EXPECT_EQ(histories[3].ToString(), "Items:");
}

TEST_F(Purchase, TheCatalogueIsPricedByTheStoreSortedAndNumbered) {
  // The store no longer knows pack 1118, which is still in the server's catalogue. It stays in the
  // list with a price that has no currency sign, and the miss is logged.
  kits.store->catalogue.erase(standin::SimulatedStore::kUnknownPack);
  Started();
  auto& requests = context->Resolve<IWantToRequestShopSetter>();
  requests.RequestShop(false);
  // A second request while the first is under way must not bring a second catalogue, which is why
  // 2 s more are run before counting.
  requests.RequestShop(false);
  ASSERT_TRUE(RunUntil([this] { return !catalogues.empty(); }));
  RunFor(2s);
  ASSERT_EQ(catalogues.size(), 1u);
  ASSERT_FALSE(server.Calls("GetAndroidProducts").empty());
  EXPECT_EQ(server.Calls("GetAndroidProducts").back().body.Dump(),
            R"({"userToken":"7.secret","isClassic":false,"platform":2,"includeStopAds":true})");

  const auto& shop = context->Resolve<IShopChips>().ShopInfos();
  std::vector<std::string> rows;
  for (const auto& pack : shop.ProductList) {
    // The first number is the position given after sorting, from 0, without a gap for the pack
    // that the store does not know.
    rows.push_back(fmt::format("{} {} {} {}", pack->ElemSubIndex, pack->Id, pack->ChipsAmount, pack->GetStringPrice()));
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"0 1111 3000 0.99€", "1 1112 5000 1.99€", "2 1113 12000 4.99€",
                                            "3 1114 30000 9.99€", "4 1117 80000 19.99€", "5 1118 200000 49.99"}));
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{
                              "ShopChipsProductController - Impossible to find product \"zedivi.product.1118\""});
  ASSERT_EQ(shop.StopAdsList.size(), 1u);
  EXPECT_EQ(shop.StopAdsList[0]->GetStringPrice(), "2.99€");
  EXPECT_EQ(shop.MultiPassList.size(), 1u);
  EXPECT_EQ(screen.closed, 0);
}

TEST_F(Purchase, ACatalogueThatCannotBeHadClosesTheShop) {
  auto& requests = context->Resolve<IWantToRequestShopSetter>();
  // Before the store has started, the store refuses the catalogue: it says so also when the shop is hidden, after a
  // purchase, and only a shown shop closes.
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    screen.shown = shown;
    // Compared with the count from before the request, since the screen keeps its counts from one
    // pass to the next.
    const int hidden = screen.loadingHidden;
    requests.RequestShop(false);
    ASSERT_TRUE(RunUntil([&] { return screen.loadingHidden == hidden + 1; }));
  }
  // Two passes gave two notices, but only the second, with the shop shown, closed it.
  EXPECT_EQ(screen.closed, 1);
  EXPECT_EQ(std::ranges::count(popups.shown, &notReceivedPopup), 2);
  TakeErrors();

  Started();
  // Once the store has started, each of these faults closes the shop once, which takes the count
  // from 1 to 3.
  for (const char* fault : {"fail GetAndroidProducts 3", "garbage GetAndroidProducts"}) {
    SCOPED_TRACE(fault);
    const int closed = screen.closed;
    Command(fault);
    requests.RequestShop(false);
    ASSERT_TRUE(RunUntil([&] { return screen.closed == closed + 1; }));
    TakeErrors();
  }
  // A call that fails or an answer that does not read brings no notice of the shop's.
  EXPECT_EQ(std::ranges::count(popups.shown, &notReceivedPopup), 2);
  EXPECT_TRUE(catalogues.empty());

  // Reloaded with the shop hidden, after a purchase: only the spinner goes.
  screen.shown = false;
  const int hidden = screen.loadingHidden;
  Command("fail GetAndroidProducts 3");
  requests.RequestShop(false);
  ASSERT_TRUE(RunUntil([&] { return screen.loadingHidden == hidden + 1; }));
  TakeErrors();
  EXPECT_EQ(std::ranges::count(popups.shown, &notReceivedPopup), 2);
  // Still 3: the last reload failed with the shop hidden, so it added nothing.
  EXPECT_EQ(screen.closed, 3);
}

TEST_F(Purchase, OfflineTheShopAsksNothingAndClosesWithoutAWord) {
  MainConfig().SetBool("ConnectionAvailable", false);
  context->Resolve<IWantToRequestShopSetter>().RequestShop(false);
  ASSERT_TRUE(RunUntil([this] { return screen.closed == 1; }));
  // The spinner must go on this path too, although no request was sent.
  EXPECT_EQ(screen.loadingHidden, 1);
  EXPECT_TRUE(popups.shown.empty());
  EXPECT_TRUE(server.Calls("GetAndroidProducts").empty());
  EXPECT_TRUE(catalogues.empty());
}

}  // namespace
}  // namespace zedivi::shop
