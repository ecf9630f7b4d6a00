/*
 * Checks the club shops at three depths. Plain functions are called directly for catalogue
 * parsing, discounts, sorting, centring and price texts. A small list of numbered products then
 * runs in a scene, where models wait, arrive, and leave a gap that the views close. Last, each
 * shop's purchase controller gets refusals through a subject, and the popups and the openings of
 * the chips shop are watched; one typed test covers both shops through a description of what
 * differs between them.
 */
#include <numeric>

#include "clubs/gap_closing.h"
#include "clubs/shops/booster_purchase.h"
#include "clubs/shops/booster_rows.h"
#include "clubs/shops/licence_shop.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/streams/bindings.h"
#include "lists/list_view.h"
#include "shop/purchase_services.h"
#include "support/engine_test.h"
#include "ui/ui_test.h"

namespace zedivi::clubs::shops {
namespace {

using testing::ElementsAre;

ShopBooster MakeBooster(Booster type, double price) {
  auto booster = std::make_shared<GetBoostersListAnswer::Booster>();
  booster->t = type;
  booster->p = price;
  booster->pt = shop::PriceType::Jeton;
  return booster;
}

class ClubShopsTest : public EngineTest {
 protected:
  // The language is set on the one shared manager and stays until the next call, so a test that
  // compares texts sets its own first.
  void Language(const char* language) { LocalizationManager::Instance().ForceLanguage(language); }
};

// A level's unit price is its price over its quantity, cut to a whole number, and the discount
// compares that with the price for one. For five at 920 that is 184 against 200, so 8 percent; for
// ten at 1700 it is 170, so 15.
TEST_F(ClubShopsTest, ACatalogueMarksItsEndsAndDiscountsEveryLevelAgainstQuantityOne) {
  const GetBoostersListAnswer answer =
      GetBoostersListAnswerStream::AnswerStream(
          web::TextResult::Ok(R"({"l":[{"id":1,"t":1,"p":200,"pt":1,)"
                              R"("pl":[{"p":200,"q":1},{"p":920,"q":5},{"p":1700,"q":10}]},)"
                              R"({"id":2,"t":1,"p":200,"pt":1,)"
                              R"("pl":[{"p":200,"q":1},{"p":500,"q":3},{"p":350,"q":2}]},)"
                              R"({"id":3,"t":2,"p":500,"pt":1,"pl":[{"p":500,"q":1}]},)"
                              R"({"id":4,"t":2,"p":9,"pt":1,"pl":[]}]})"))
          .Value();

  const auto& three = answer.Boosters[0]->PriceList;
  // In single precision, as the badge rounds them: 184 / 200 and 170 / 200.
  EXPECT_FLOAT_EQ(three[0].Discount, 0);
  EXPECT_FLOAT_EQ(three[1].Discount, (1 - 184.f / 200) * 100);
  EXPECT_FLOAT_EQ(three[2].Discount, (1 - 170.f / 200) * 100);
  EXPECT_TRUE(three[0].IsFirst && !three[0].IsLast && !three[1].IsFirst && !three[1].IsLast && three[2].IsLast);
  // A unit price is truncated: 500 / 3 is 166.
  EXPECT_FLOAT_EQ(answer.Boosters[1]->PriceList[1].Discount, 17);
  // 350 / 2 is 175, and 175 / 200 leaves 12.5. This level stands after the one for three, as in
  // the answer: the levels are not sorted by quantity.
  EXPECT_FLOAT_EQ(answer.Boosters[1]->PriceList[2].Discount, 12.5f);
  const auto& one = answer.Boosters[2]->PriceList;
  // A single level is both ends at once, so the two marks do not exclude each other.
  EXPECT_TRUE(one[0].IsFirst && one[0].IsLast);
  // A booster without levels stays in the catalogue, and marking the ends must cope with an empty
  // list.
  EXPECT_TRUE(answer.Boosters[3]->PriceList.empty());
}

TEST_F(ClubShopsTest, TheBadgeRoundsHalvesToTheEvenNeighbour) {
  // In single precision this is a hair under 8, so cutting off the decimals would write 7. The 15
  // below is likewise a hair under.
  EXPECT_EQ(DiscountText((1 - 184.f / 200) * 100), "- 8%");
  // 12.5 goes down to 12 and 37.5 up to 38, each to the even side; rounding halves up would give
  // 13 here.
  EXPECT_EQ(DiscountText(12.5f), "- 12%");
  EXPECT_EQ(DiscountText(37.5f), "- 38%");
  EXPECT_EQ(DiscountText((1 - 170.f / 200) * 100), "- 15%");
}

TEST_F(ClubShopsTest, PersonalBoostersComeFirstThenTheCheapestAndEqualsKeepTheServersOrder) {
  const ShopBoosters answer = {MakeBooster(Booster::Collective, 100), MakeBooster(Booster::Personnal, 500),
                               MakeBooster(Booster::Personnal, 300), MakeBooster(Booster::Collective, 100)};
  // The elements are pointers, so equality means the same booster. That tells the two collective
  // ones at 100 apart, though their fields are alike, and shows that the sort is stable.
  EXPECT_THAT(AllBoostersSortedListInfoReceivedStream::SortBoosters(answer),
              ElementsAre(answer[2], answer[1], answer[0], answer[3]));
}

TEST_F(ClubShopsTest, AShortListIsCentredAndALongOneStartsAtTheLeft) {
  struct Case {
    float width;
    int count;
    float boosters, packs;
  };
  // From none to three products the offset falls by 115.5 for each booster, 603 to 256.5, and by
  // 100 for each pack, 598 to 298. Carried on to five, this would give 25.5 and 98, but both lists
  // then start at a fixed 128.
  for (const Case& each : {Case{1000, 3, 256.5f, 298}, Case{1000, 5, 128, 128}, Case{1000, 0, 603, 598}}) {
    SCOPED_TRACE(each.count);
    EXPECT_FLOAT_EQ(BoostersShopListController::CenterScrollIfNeeded(each.width, each.count), each.boosters);
    EXPECT_FLOAT_EQ(LicencePackShopListController::CenterScrollIfNeeded(each.width, each.count), each.packs);
  }
}

TEST_F(ClubShopsTest, PricesAndMultipliersAreWrittenInTheLanguage) {
  using enum shop::PriceType;
  Language(LocalizationManager::English);
  // The euro is written as its sign and the dollar here as its code, an empty currency adds
  // nothing, and a whole price drops its decimals.
  EXPECT_EQ(ShopPriceText(4.99, RealMoney, "EUR"), "4.99€");
  EXPECT_EQ(ShopPriceText(5.00, RealMoney, "USD"), "5USD");
  EXPECT_EQ(ShopPriceText(4.99, RealMoney, ""), "4.99");
  EXPECT_EQ(ShopPriceText(1500, Jeton, ""), "1,500");
  // A multiplier keeps up to two decimals: 1.2 is not 1, and 1.75 is not 2.
  EXPECT_EQ(MultiplierText(1.2f), "1.2");
  EXPECT_EQ(MultiplierText(1.75f), "1.75");
  EXPECT_EQ(MultiplierText(2), "2");

  Language(LocalizationManager::French);
  EXPECT_EQ(ShopPriceText(4.99, RealMoney, "EUR"), "4,99€");
  EXPECT_EQ(MultiplierText(1.5f), "1,5");
  EXPECT_EQ(ShopPriceText(1500, Jeton, ""), LocalizeNumber(1500));
  EXPECT_NE(LocalizeNumber(1500), "1,500");
}

struct Product final : Component, lists::IExposeTransform {
  // Copies the number out of the model, so the view goes on holding it after the product has left
  // the list.
  void SetInfos(const std::shared_ptr<int>& model) { shown = *model; }
  int shown = 0;
};
// Neither type adds anything, so what the tests see is the behaviour of the two shop templates
// themselves.
struct Products final : ShopManagerList<Product, int> {};
struct ProductViews final : ShopDismissableList<Product> {};

class ShopList : public ui::UiTest {
 protected:
  ShopList() {
    Open([this](Node& scene) {
      // Three products of 200 fill the width of 600, and the five views leave two to spare for
      // scrolling and for closing gaps.
      const auto assembled = lists::AssembleList<ProductViews, Products>(
          scene, "Products", Centered({600, 200}), {.vertical = false, .pitch = 200, .views = 5},
          [](Node& slot) -> Product& { return slot.AddChild("Product", Stretch()).Add<Product>(); });
      // As the shops have it: products arrive in place.
      assembled.views.addAnimation = false;
      list = assembled.models;
      views = assembled.views;
    });
    // Connected after the list is assembled, and notes the index of each arrival in order.
    list->OnItemAddedAtPosition.Connect(owner, [this](int at) { added.push_back(at); });
  }
  static std::vector<std::shared_ptr<int>> Models(std::initializer_list<int> values) {
    std::vector<std::shared_ptr<int>> models;
    for (const int value : values) models.push_back(std::make_shared<int>(value));
    return models;
  }
  // What the list holds, whether or not a view shows it; Seen gives the other side, what the views
  // show.
  std::vector<int> Shown() const {
    std::vector<int> values;
    for (const auto& model : list->Items) values.push_back(*model);
    return values;
  }
  /// What the views in sight show, from the left.
  std::vector<int> Seen() const {
    std::vector<int> values;
    for (const auto& view : views->items) {
      // A hidden view still has the number that it last showed, so only active ones count.
      if (view->GetNode().IsActiveSelf()) values.push_back(view->shown);
    }
    return values;
  }

  Ref<Products> list;
  Ref<ProductViews> views;
  std::vector<int> added;
};

TEST_F(ShopList, ACatalogueComesAFrameLaterOneProductAtATimeAndTheNewestReplacesOneWaiting) {
  list->AddRangeItem(Models({1, 2}));
  // Comes before any frame has run, so it takes the place of the waiting 1 and 2, which must never
  // appear.
  list->AddRangeItem(Models({3, 4, 5}));
  EXPECT_THAT(Shown(), testing::IsEmpty());
  Frames(2);
  EXPECT_THAT(Shown(), ElementsAre(3, 4, 5));
  EXPECT_THAT(added, ElementsAre(0, 1, 2)) << "each at its place from the first in sight";
  EXPECT_THAT(Seen(), ElementsAre(3, 4, 5)) << "the views beyond the products hidden";

  // Put away, the list forgets its products but keeps one that waits, for when it is back.
  list->SetEnabled(false);
  EXPECT_THAT(Shown(), testing::IsEmpty());
  // Given while the list is disabled, this waits through the next two frames and arrives only once
  // the list is enabled again.
  list->AddRangeItem(Models({6}));
  Frames(2);
  EXPECT_THAT(Shown(), testing::IsEmpty());
  list->SetEnabled(true);
  Frames(2);
  EXPECT_THAT(Shown(), ElementsAre(6));
}

// A product taken out of the list while it shows leaves a gap that the views after it close, each gliding into the
// place of the one before it once that one has arrived; the views then show the products that are left, and the
// content narrows by one product. Scrolled, the product taken out is the one that the view showed.
TEST_F(ShopList, ADismissedProductLeavesAndTheNextOnesCloseTheGapInTurn) {
  struct Case {
    int products;
    bool scrolled;
    int dismissed;
  };
  // The first case takes the middle one of three products with nothing scrolled. The second takes
  // 7 of 8 at the far right, where 6, 7 and 8 are in sight.
  for (const Case& each : {Case{3, false, 2}, Case{8, true, 7}}) {
    SCOPED_TRACE(each.products);
    std::vector<int> values(each.products);
    std::iota(values.begin(), values.end(), 1);
    std::vector<std::shared_ptr<int>> models;
    for (const int value : values) models.push_back(std::make_shared<int>(value));
    // Both cases share one fixture, so the products and the views are each reset before the next
    // catalogue goes in.
    list->ResetItems();
    views->ResetItems();
    list->AddRangeItem(models);
    Frames(2);
    if (each.scrolled) {
      // Position 1 is the right end: the content is 8 * 200 = 1600 wide and the window shows its
      // last 600.
      list->scrollRect->SetHorizontalPosition(1);
      Frames(2);
    }
    // Searched by the number shown, because after scrolling a view's place among the views is no
    // longer its product's index.
    const auto showing = std::ranges::find_if(views->items, [&](const Ref<Product>& view) {
      return view->GetNode().IsActiveSelf() && view->shown == each.dismissed;
    });
    ASSERT_NE(showing, views->items.end());
    const int position = showing - views->items.begin();
    // Without a view after the dismissed one there would be no gap to close, and the checks on the
    // moves would mean nothing.
    ASSERT_LT(position, std::ssize(views->items) - 1) << "views come after it";

    // Takes the view's position, not the product's number, and runs the scene's frames through the
    // lambda while it follows the views.
    const GapClosing closing = DismissAndFollow(*views, position, 60, [this] { Frames(); });
    EXPECT_TRUE(closing.InTurn()) << testing::PrintToString(closing.moves);
    EXPECT_TRUE(closing.closed);
    EXPECT_FALSE(closing.earlierMoved);
    std::erase(values, each.dismissed);
    EXPECT_EQ(Shown(), values);
    // Left out when scrolled: seven products remain for five views, so the views can show only
    // some of them.
    if (!each.scrolled) EXPECT_EQ(Seen(), values);
    EXPECT_THAT(Seen(), testing::Not(testing::Contains(each.dismissed)));
    EXPECT_THAT(Seen(), testing::Contains(each.dismissed + 1)) << "the next product in its place";
    // One pitch for each product left: 400 after the first case, 1400 after the second.
    EXPECT_EQ(list->scrollRect->content->Size().x, 200.f * static_cast<float>(values.size()));
    EXPECT_FALSE(views->items.back()->GetNode().IsActiveSelf()) << "the view taken out waits at the end";
  }
}

/// The chips purchases' answers as each shop's controller hears them; the rest of its road stands still.
template <class Click, class Answer>
struct ChipsAnswers final : Implements<IChipsPurchases<Click, Answer>> {
  // Hands out the subject itself, so whatever a test sends through answers reaches the controller
  // as a finished purchase.
  const IObservable<std::pair<Click, Answer>>& Purchases() const override { return answers; }
  Subject<std::pair<Click, Answer>> answers;
};

// This and LicencesRoad offer the same names, which FailedPurchase and its test use without
// knowing the shop. A name missing from either stops the typed test from compiling.
struct BoostersRoad {
  using Controller = BoostersShopBuyProductController;
  static constexpr const char* kFailed = kPopupBuyBoosterFailed;
  static constexpr const char* kSuccess = kPopupBuyBoosterSuccess;
  void Bind(Container& context) {
    context.BindInstance(realMoney).As<IWantToBuyRealMoneyBoosterStream>();
    context.BindInstance<IBoosterChipsPurchases>(chips);
  }
  // The click is left empty, since it is a plain value; only the status decides what the
  // controller does with the refusal.
  static IBoosterChipsPurchases::Purchase Refusal(BuyBoosterEnum status) { return {{}, {.Status = status}}; }
  static constexpr auto kNotEnoughChips = BuyBoosterEnum::NotEnoughChips;
  static constexpr auto kUnknown = BuyBoosterEnum::UnknownIdentifier;
  SubjectStream<ShopBooster, IWantToBuyRealMoneyBoosterStream> realMoney;
  ChipsAnswers<BoosterQtyVO, BuyBoosterAnswer> chips;
};

struct LicencesRoad : Implements<shop::IPurchaseRecordService> {
  using Controller = LicencePackShopBuyProductController;
  static constexpr const char* kFailed = kPopupBuyLicencePackFailed;
  static constexpr const char* kSuccess = kPopupBuyLicencePackSuccess;
  void Bind(Container& context) {
    context.BindInstance(records).As<IWantToInitLicencePurchaseAnswerStream>();
    context.BindInstance<ILicenceChipsPurchases>(chips);
    // The licence shop also needs a record service, and the road plays that part itself.
    context.BindInstance<shop::IPurchaseRecordService>(*this);
  }
  static ILicenceChipsPurchases::Purchase Refusal(BuyLicencePackEnum status) {
    BuyLicencePackAnswer answer;
    answer.Status = status;
    // The click is a pointer in this shop, so a real if empty pack goes along with the refusal
    // instead of null.
    return {std::make_shared<GetLicencePackListAnswer::LicencePack>(), answer};
  }
  Task<Result<shop::InitPurchaseAnswer>> InitPurchase(int, CancellationToken) override { return {}; }
  Task<Result<std::string>> UpdatePurchaseStatus(std::string, shop::PurchaseStatus, CancellationToken) override {
    return {};
  }
  static constexpr auto kNotEnoughChips = BuyLicencePackEnum::NotEnoughChips;
  static constexpr auto kUnknown = BuyLicencePackEnum::UnknownIdentifier;
  SubjectStream<std::pair<ShopLicencePack, Result<shop::InitPurchaseAnswer>>, IWantToInitLicencePurchaseAnswerStream>
      records;
  ChipsAnswers<ShopLicencePack, BuyLicencePackAnswer> chips;
};

/// One shop's purchase controller on the scene's popups, the chips shop's openings counted.
template <class Road>
class FailedPurchase : public ui::UiTest,
                       public Implements<shop::IOpenChipsShop, ui::IChipsAmountAnimator, shop::IStartPurchase> {
 protected:
  FailedPurchase() {
    Open([this](Node& scene) {
      Container& context = scene.Context();
      // The road binds what only its shop needs; the bindings after it are the same for both
      // shops.
      road.Bind(context);
      context.BindInstance<IObservable<shop::PurchaseFailedProduct>>(failures);
      context.BindInstance(confirmed).template As<shop::IConfirmedTransactionParametersStream>();
      context.BindInstance<AbstractConfigAsset>(MainConfig());
      context.BindInstance<ui::IChipsAmountAnimator>(*this);
      context.BindInstance<shop::IStartPurchase>(*this);
      context.BindInstance<shop::IOpenChipsShop>(*this);
      context.BindInstance<analytics::IEventLogger>(logger);
      // Success and failure have popups of their own, under ids that the road names, as each shop
      // uses different ones.
      context.BindInstance(ui::AddNotice(scene, "", "")).WithId(Road::kSuccess);
      context.BindInstance(ui::AddNotice(scene, "", "")).WithId(Road::kFailed);
      BindController<typename Road::Controller>(context);
    });
  }
  void OpenChipsShop() override { ++openings; }
  void AnimateChipsAmount(int) override {}
  void StartPurchase(int) override {}
  // A template because each shop has its own status type.
  template <class Status>
  void Refused(Status status) {
    road.chips.answers.OnNext(Road::Refusal(status));
    // Gives the popup time to appear, so a close that follows finds it open.
    RunFor(1s);
  }
  void Close() {
    // Closes through the popup manager, where the test's other way out is the back key.
    popups->CloseCurrentPopup();
    RunFor(1s);
  }

  // Does nothing with any event; it is here because the controllers' bindings include a logger.
  struct Logger final : analytics::IEventLogger {
    void CustomEvent(const std::string&, bool, const analytics::Parameters&) override {}
    void BannerDisplay(const analytics::Parameters&) override {}
    void InterstitialDisplay(const std::string&, const analytics::Parameters&) override {}
    void RewardedDisplay(const std::string&, const analytics::Parameters&) override {}
    void AdvertisementRevenueEvent(const std::string&, const std::string&, double, const std::string&,
                                   const std::string&, const std::string&, const std::string&, const std::string&,
                                   const analytics::Parameters&) override {}
    void InAppPurchase(bool, double, const std::string&, uint16_t, const std::string&, const std::string&,
                       bool) override {}
    void Login(const std::string&, const analytics::Parameters&) override {}
    void SetUserId(const std::string&) override {}
    void SetAdid(const std::string&) override {}
    void SetLoginService(const std::string&) override {}
    void RemoveLoginService() override {}
    void SetStockCoins(int32_t) override {}
  } logger;
  Road road;
  Subject<shop::PurchaseFailedProduct> failures;
  SubjectStream<shop::TransactionParameters, shop::IConfirmedTransactionParametersStream> confirmed;
  // Counts over the whole test and is never reset, so later checks compare with an earlier value.
  int openings = 0;
};

using Roads = testing::Types<BoostersRoad, LicencesRoad>;
// Runs the test once for each road, with a new fixture each time.
TYPED_TEST_SUITE(FailedPurchase, Roads);

// The failed popup is one shared popup: two refusals for want of chips show it once, and its close or its back key
// leads to the chips shop once. A failure of another kind, shown afresh, leads nowhere.
TYPED_TEST(FailedPurchase, EachCloseOfAWantOfChipsOpensTheChipsShopOnce) {
  // The base class depends on the type parameter, so its members are reached through this. Both
  // refusals arrive before the close, and the single opening after it shows that the second
  // neither queued another popup nor added another listener.
  this->Refused(TypeParam::kNotEnoughChips);
  this->Refused(TypeParam::kNotEnoughChips);
  this->Close();
  EXPECT_EQ(this->openings, 1);
  EXPECT_FALSE(this->popups->PopupOpen());

  this->Refused(TypeParam::kNotEnoughChips);
  this->popups->BackFromCurrentPopup();
  this->RunFor(1s);
  // One opening came from the close above, so a count of two or more means that the back key led
  // to the shop as well.
  EXPECT_GE(this->openings, 2);
  EXPECT_FALSE(this->popups->PopupOpen());

  // Taken afresh because the check above sets only a lower bound.
  const int before = this->openings;
  // Comes after several refusals for want of chips on the same popup, so a listener left over from
  // any of them would open the shop at this close.
  this->Refused(TypeParam::kUnknown);
  this->Close();
  EXPECT_EQ(this->openings, before);
}

}  // namespace
}  // namespace zedivi::clubs::shops
