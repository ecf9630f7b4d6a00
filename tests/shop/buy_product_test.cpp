/*
 * Feeds the chips shop's purchase controller with outcomes by hand and watches what it does with
 * them: which popup it shows, whether the chest plays, and which balance reaches the counter, the
 * configuration and the logger. The fixture binds recording doubles and hand-fed streams in a
 * scene's container, then the controller. Tests push a transaction, a store failure or a product
 * wish into a stream and read the doubles. No store or server takes part.
 */
#include "shop/chips/buy_product.h"
#include "analytics/event_logger.h"
#include "engine/scene/node.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/bindings.h"
#include "support/engine_test.h"
#include "ui/popups/popup_config.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::shop {
namespace {

struct Logger final : analytics::IEventLogger {
  void CustomEvent(const std::string&, bool, const analytics::Parameters&) override {}
  void BannerDisplay(const analytics::Parameters&) override {}
  void InterstitialDisplay(const std::string&, const analytics::Parameters&) override {}
  void RewardedDisplay(const std::string&, const analytics::Parameters&) override {}
  void AdvertisementRevenueEvent(const std::string&, const std::string&, double, const std::string&, const std::string&,
                                 const std::string&, const std::string&, const std::string&,
                                 const analytics::Parameters&) override {}
  void InAppPurchase(bool, double, const std::string&, uint16_t, const std::string&, const std::string&,
                     bool) override {}
  void Login(const std::string&, const analytics::Parameters&) override {}
  void SetUserId(const std::string&) override {}
  void SetAdid(const std::string&) override {}
  void SetLoginService(const std::string&) override {}
  void RemoveLoginService() override {}
  void SetStockCoins(int32_t value) override { stock = value; }

  // The last balance reported. It starts at 0, so a test that expects 10000 also proves that the
  // call was made.
  int stock = 0;
};

struct Popups final : Lifetime, Implements<ui::IPopupManager> {
  // Keeps the address of the popup, which is how Shown later tells one popup from another.
  void ShowPopup(ui::PopupConfig& config) override { shown.push_back(&config); }
  void CancelPopup(ui::PopupConfig&) override {}
  bool IsPopupWaitingOrShowing(const ui::PopupConfig&) const override { return false; }
  bool IsPopupShowing(const ui::PopupConfig&) const override { return false; }
  bool PopupOpen() const override { return false; }
  void BackFromCurrentPopup() override {}
  Task<ui::PopupAnswer> Ask(ui::PopupConfig&, CancellationToken) override { co_return ui::PopupAnswer::Closed; }

  std::vector<ui::PopupConfig*> shown;
};

struct Starts final : Lifetime, Implements<IStartPurchase> {
  void StartPurchase(int id) override { ids.push_back(id); }
  std::vector<int> ids;
};

/// A chest that reports its coins' arrival or not, as a test tells it.
struct Chest final : Lifetime, Implements<IAnimationController> {
  // Has no wait in it, so the callback, when there is one, runs before the animation is over. With
  // `coinsArrive` false the animation ends without the callback, as when no coin reaches the
  // counter. The text is read with at(0), which throws if the controller sends none.
  Task<> ShowAnimation(AnimationParameters parameters, CancellationToken) override {
    texts.push_back(parameters.Strings.at(0));
    if (coinsArrive && parameters.CallBack) parameters.CallBack();
    co_return;
  }
  Task<> HideAnimation(CancellationToken) override { co_return; }

  bool coinsArrive = true;
  std::vector<std::string> texts;
};

class Confirmed final : public SubjectStream<TransactionParameters, IConfirmedTransactionParametersStream> {};
class Failed final : public SubjectStream<PurchaseFailedProduct> {};
class Catalogues final : public SubjectStream<ShopInfos, IShopProductReceivedStream> {};
class Incentives final : public SubjectStream<LobbyStartAnswer, IInitLobbyAnswerStream> {};
class Balances final : public SubjectStream<int, IUpdateChipsAmountFromShopSetter> {
 public:
  // Keeps every amount instead of the last one, so that a balance sent twice would be noticed.
  void SetNewChipsAmount(int nbChips) override { amounts.push_back(nbChips); }
  std::vector<int> amounts;
};

/// The purchase flow of the chips shop, with its streams fed by the test.
struct MenuTop final : ICanvasLobbyMenuTop {
  // Dereferences the field, so the scene must have set `shopButton` before anyone asks for the
  // container.
  Node& ShopButtonContainer() const override { return *shopButton; }
  Ref<Node> shopButton;
};

class BuyProduct : public EngineTest {
 protected:
  BuyProduct() {
    // The prefix joins the shop's numbers to the store's ids, as in "zedivi.product.1112", and is
    // set before the helper that gets this configuration is bound.
    MainConfig().SetString("AndroidItemPrefix", "zedivi.product.");
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      context.BindInstance(MainConfig());
      context.Bind<IAPHelper>();
      for (const char* id : {kPopupBuyShopConfirmed, kPopupBuyMultipassConfirmed, kPopupErrorValidationShop}) {
        context.BindInstance<ui::PopupConfig>(ui::AddNotice(root, id, "")).WithId(id);
      }
      context.BindInstance(popups);
      context.BindInstance(starts);
      context.BindInstance(chest);
      context.BindInstance<analytics::IEventLogger>(logger);
      menuTop.shopButton = root.AddChild("Shop");
      context.BindInstance(menuTop).As<ICanvasLobbyMenuTop>();
      BindStream<WantToBuyShopChipsProduct>(context);
      context.BindInstance(confirmed);
      context.BindInstance(failed).As<IObservable<PurchaseFailedProduct>>();
      context.BindInstance(catalogues);
      context.BindInstance(incentives);
      context.BindInstance(balances);
      // Bound after everything else, so the doubles and streams are in place by the time the
      // controller is created.
      BindController<ShopChipsBuyProductController>(context);
      scene = &context;
    });
  }

  static std::shared_ptr<ShopProductChips> Pack(int id) {
    return std::make_shared<ShopProductChips>(id, 5000, 0, 0, ShopOffer::Normal);
  }
  /// Offers `offered` at the lobby's start, and lists `listed` in the shop.
  void Lists(int offered, int listed) {
    // The two packs arrive by different ways, one inside the lobby's opening answer and one in the
    // catalogue, so a test can tell whether the controller listens to both.
    incentives.OnNext(LobbyStartAnswer(
        JsonFields::Write(ShopInitLobbyAnswerSection{{.Products = {KeyState::Given, {Pack(offered)}}}})));
    ShopInfos catalogue;
    catalogue.ProductList = {Pack(listed)};
    catalogues.OnNext(catalogue);
  }
  // NbChips is the whole balance after the purchase and ChipsGain the part bought: 10000 and 5000.
  // They differ so that a test shows which of the two is used where.
  static TransactionParameters Chips(TransactionAnswer status, bool restored = false) {
    return {.Product = PurchasedProduct{{.id = "zedivi.product.1112"}},
            .NbChips = 10000,
            .ChipsGain = 5000,
            .ProductItemType = PurchaseAnswerProductItemType::ChipsPack,
            .Status = status,
            .IsRestored = restored};
  }
  // Compares addresses with the popup bound under `id`, so it counts showings of that very popup.
  int Shown(const char* id) { return std::ranges::count(popups.shown, &scene->Resolve<ui::PopupConfig>(id)); }

  Popups popups;
  Starts starts;
  Chest chest;
  Logger logger;
  MenuTop menuTop;
  Confirmed confirmed;
  Failed failed;
  Catalogues catalogues;
  Incentives incentives;
  Balances balances;
  // Points into the loaded scene, and is filled while that scene is built.
  Container* scene = nullptr;
};

TEST_F(BuyProduct, TwoTapsWithinASecondStartOnePurchaseAndALaterOneASecond) {
  auto& wishes = scene->Resolve<IWantToBuyChipsProductSetter>();
  wishes.SetProduct(Pack(1112));
  RunFor(0.4s);
  wishes.SetProduct(Pack(1112));
  RunFor(0.8s);
  // This tap comes 1.2 s after the first but only 0.8 s after the ignored one. It goes through, so
  // an ignored tap does not start the second anew.
  wishes.SetProduct(Pack(1113));
  EXPECT_EQ(starts.ids, (std::vector<int>{1112, 1113}));
}

TEST_F(BuyProduct, APackBoughtNowPlaysTheChestAndTheCounterReachesTheBalanceEvenWhenNoCoinArrives) {
  for (const bool coinsArrive : {true, false}) {
    chest.coinsArrive = coinsArrive;
    // Cleared for each pass, so that the single 10000 below belongs to this one. With arriving
    // coins it also shows that the callback and the end of the animation do not both send the
    // balance.
    balances.amounts.clear();
    confirmed.OnNext(Chips(TransactionAnswer::Ok));
    RunFor(0.1s);
    EXPECT_EQ(balances.amounts, std::vector<int>{10000}) << coinsArrive;
  }
  // The chest shows the gain, grouped by thousands, while the counter, the configuration and the
  // logger get the whole balance.
  EXPECT_EQ(chest.texts, (std::vector<std::string>(2, "+5,000 chips")));
  EXPECT_EQ(MainConfig().GetInt("NbChips"), 10000);
  EXPECT_EQ(logger.stock, 10000);
  EXPECT_TRUE(popups.shown.empty());
}

TEST_F(BuyProduct, ARestoredPackShowsItsGainAtOnceWithoutTheChest) {
  confirmed.OnNext(Chips(TransactionAnswer::Ok, true));
  // Checked without running any time: a purchase restored from an earlier run has no animation to
  // wait for.
  EXPECT_EQ(Shown(kPopupBuyShopConfirmed), 1);
  EXPECT_EQ(scene->Resolve<ui::PopupConfig>(kPopupBuyShopConfirmed).UpText1, "5,000");
  EXPECT_EQ(balances.amounts, std::vector<int>{10000});
  EXPECT_TRUE(chest.texts.empty());
}

TEST_F(BuyProduct, APaidPackThatTheServerDidNotCreditSaysSo) {
  // Both refusals lead to the same popup, and the balance is left alone.
  for (const auto status : {TransactionAnswer::Error, TransactionAnswer::ProductNotFound}) {
    confirmed.OnNext(Chips(status));
  }
  EXPECT_EQ(Shown(kPopupErrorValidationShop), 2);
  EXPECT_TRUE(balances.amounts.empty());
  EXPECT_TRUE(chest.texts.empty());
}

// The first confirmation was credited but its answer was lost: the store's second delivery is answered as taken
// before, with the balance that holds the credit.
TEST_F(BuyProduct, APackCreditedBeforeShowsTheServersBalanceWithoutAChestOrAPopup) {
  // Starts without the credit, so the 10000 found afterwards can only have come from the
  // confirmation.
  MainConfig().SetInt("NbChips", 5000);
  confirmed.OnNext(Chips(TransactionAnswer::AlreadyTaken));
  RunFor(0.1s);
  EXPECT_EQ(MainConfig().GetInt("NbChips"), 10000);
  EXPECT_EQ(balances.amounts, std::vector<int>{10000});
  EXPECT_EQ(logger.stock, 10000);
  EXPECT_TRUE(popups.shown.empty());
  EXPECT_TRUE(chest.texts.empty());
}

TEST_F(BuyProduct, AStoreFailureShowsTheErrorOnlyForTheShopsOwnProducts) {
  const auto fail = [this](int id) {
    failed.OnNext({.Product = sdk::StoreProduct{.id = fmt::format("zedivi.product.{}", id)}});
  };
  // No list has arrived yet, so the failure belongs to no known product and shows nothing.
  fail(1112);
  EXPECT_EQ(Shown(kPopupErrorValidationShop), 0);
  // Now 1113 is known from the lobby's offer and 1112 from the catalogue. Their two failures
  // count, while 1201, which is in neither, and a failure without a product do not: hence 2.
  Lists(1113, 1112);
  fail(1112);
  fail(1113);
  fail(1201);
  failed.OnNext({});
  EXPECT_EQ(Shown(kPopupErrorValidationShop), 2);
}

}  // namespace
}  // namespace zedivi::shop
