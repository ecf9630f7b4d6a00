/*
 * Checks the rules that decide when ads, popups and offers appear in the lobby and at the table,
 * by feeding streams by hand and reading what comes out. The code under test and its doubles are
 * bound into one container, which a test either starts itself or gets from a loaded scene. Events
 * then go in through the fakes' OnNext or the scripts' own methods, and the results are read from
 * recorded popups, analytics lines, offers, the time scale or stored preferences. Waits pass
 * through RunFor and Frames, so the order of pushes and waits is part of each case.
 */
#include <gmock/gmock.h>

#include "ads/ad_services.h"
#include "ads/lobby/boost_video.h"
#include "ads/lobby/capping.h"
#include "ads/lobby/display_analytics.h"
#include "ads/lobby/lobby_ad_streams.h"
#include "ads/lobby/movie_ticket.h"
#include "ads/lobby/preroll.h"
#include "ads/lobby/stop_ads.h"
#include "ads/lobby/stop_ads_purchase.h"
#include "ads/lobby/video_ad_free_product.h"
#include "engine/core/application.h"
#include "engine/di/container.h"
#include "engine/io/preferences.h"
#include "foundation/streams/bindings.h"
#include "support/engine_test.h"
#include "ui/chips_amount_animator.h"
#include "web/transport/server_time.h"

namespace zedivi::ads {
namespace {

using testing::ElementsAre;

// The container gives out one object for both sides: a test resolves the Fake by its own type to
// push values, while the code under test listens to it through the stream interface.
template <class T, class... Interfaces>
class Fake final : public SubjectStream<T, Interfaces...> {};

// The controller is bound before Start, and the destructor disposes the container, so a period
// still running at the end of a test goes with it.
class StopAds : public EngineTest {
 protected:
  StopAds() {
    BindController<StopAdsController>(context);
    context.Start();
  }
  ~StopAds() override { context.Dispose(); }
  IStopAdsSetter& Setter() { return context.Resolve<IStopAdsSetter>(); }
  bool On() { return context.Resolve<IStopAdsController>().StopAds(); }

  Container context;
};

// A new length replaces what is left of the old one instead of adding to it. Set at 10 s, the 60 s
// period ends at 70 s: at 69 s the ads are still stopped, at 71 s they are back, though the first
// call had asked for 3600 s. A length of 0 ends a running period at once.
TEST_F(StopAds, ThePeriodEndsWithItsNewestLength) {
  Setter().SetStopAds(3600.f);
  RunFor(10s);
  Setter().SetStopAds(60.f);
  RunFor(59s);
  EXPECT_TRUE(On());
  RunFor(2s);
  EXPECT_FALSE(On());

  Setter().SetStopAds(120.f);
  Setter().SetStopAds(0.f);
  EXPECT_FALSE(On());
}

// A period bought while another runs is not ended by the old one's end.
TEST_F(StopAds, APurchaseOutlastsTheRunningPeriod) {
  Setter().SetStopAds(120.f);
  RunFor(60s);
  // Passing true instead of a length gives a stop without an end. The test then runs to 180 s,
  // past the 120 s at which the first period would have finished, so an end left over from it
  // would show here.
  Setter().SetStopAds(true);
  RunFor(120s);
  EXPECT_TRUE(On());
}

// The three predicates must split the cases between them: a sum of 0 would leave a selection
// without a road, and 2 would send it down two. The four bits give all 16 mixes of the inputs,
// with a buy-in of either 0 or 1000.
TEST(BoostRoads, EachSelectionTakesOneRoad) {
  for (int bits = 0; bits < 16; ++bits) {
    const RoomCanBeBoostedStruct room{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0 ? 1000 : 0};
    const int roads = OffersBoost(room) + TakenByPreroll(room) + ConfirmedAtOnce(room);
    EXPECT_EQ(roads, 1) << "user " << room.UserCan << ", room " << room.RoomCan << ", video " << room.RewardedVideoReady
                        << ", buy-in " << room.BuyIn;
  }
  // These four fix which road is taken, which the sum above cannot tell. With a buy-in and both
  // permissions, a ready video means the offer and a missing one means confirmation at once;
  // without a buy-in, or when the user may not boost, the preroll takes it.
  EXPECT_TRUE(OffersBoost({true, true, true, 1000}));
  EXPECT_TRUE(TakenByPreroll({true, true, true, 0}));
  EXPECT_TRUE(TakenByPreroll({false, true, false, 1000}));
  EXPECT_TRUE(ConfirmedAtOnce({true, true, false, 1000}));
}

// The month comes first, so 7 March is 03/07. Writing and reading must agree on this form, because
// the capping period's start is kept in the preferences as such a string.
TEST(PeriodDates, AreWrittenAndReadInTheirOneForm) {
  const auto date = std::chrono::sys_days(std::chrono::year(2025) / 3 / 7) + std::chrono::hours(18) +
                    std::chrono::minutes(5) + std::chrono::seconds(9);
  EXPECT_EQ(FormatPeriodDate(date), "03/07/2025 18:05:09");
  EXPECT_EQ(ParsePeriodDate("03/07/2025 18:05:09"), date);
  // A month past 32 bits must not wrap round to March.
  for (const char* bad : {"", "2025-03-07 18:05:09", "13/07/2025 18:05:09", "03/07/2025 18:05:09 x",
                          "4294967299/07/2025 18:05:09", "-3/07/2025 18:05:09"}) {
    // 4294967299 is 2^32 + 3, which cut to 32 bits would leave 3, a valid month. The other strings
    // are empty, in another order, out of range, followed by extra text or signed; each must give
    // nullopt and not a date read in part.
    EXPECT_EQ(ParsePeriodDate(bad), std::nullopt) << bad;
  }
}

// Keeps the show action instead of running it, so a test can look at the state between the request
// and the panel's call back.
struct Panel final : Implements<IInterstitialInfoPanel> {
  void ShowInterstitialInfos(Action show) override { pending = std::move(show); }
  void AskCloseInterstitialInfo() override { ++closes; }
  Action pending;
  int closes = 0;
};

// Starts as ready, so a test that is not about readiness need not set it.
struct Ready final : Implements<wrapper::IAdIsInterstitialReadyController> {
  const Property<bool>& IsInterstitialReady() const override { return ready; }
  Property<bool> ready{true};
};

// The cool-down is complete at any time, which leaves the skip count, the limit and readiness to
// decide.
struct CoolDown final : Implements<IAdsCoolDownChecker> {
  bool IsInterstitialCoolDownComplete() const override { return true; }
};

// The script's answers are collected in one string, a character per decision: S when an
// interstitial is to be shown, a dash when the occasion closes without one. A whole run of
// requests can then be compared at a glance.
class Capping : public EngineTest {
 protected:
  // May be called twice in a test: the second call loads a fresh scene and points preroll at its
  // new script, while the view count and the period's date stay in the preferences. A test that
  // wants a stored period writes it before opening.
  void Open(InterstitialConfig::InterstitialSubConfig pad) {
    LoadScene([&](Node& root) {
      Container& context = root.Context();
      BindController<StopAdsController>(context);
      context.BindInstance(panel).WithoutSelf();
      context.BindInstance(ready).WithoutSelf();
      context.BindInstance(coolDown).WithoutSelf();
      preroll = root.Add<CheckInterstitialAdsPreroll>();
      context.BindInstance(*preroll);
    });
    Frames(2);
    preroll->ReceiveInterstitialConfig({.pad = pad});
    preroll->ShowInterstitialCalled().Subscribe(*preroll, [this] { decisions += 'S'; });
    preroll->AdsClosed().Subscribe(*preroll, [this] { decisions += '-'; });
  }
  // Returns the answers to this run of requests alone, since the string is cleared first; the
  // script's own counts carry on from one call to the next.
  std::string Decide(int times) {
    decisions.clear();
    for (int i = 0; i < times; ++i) {
      preroll->CheckInterstialAds();
      // Emptying pending before the action runs keeps the next turn of the loop from running the
      // same show again.
      if (panel.pending) std::exchange(panel.pending, {})();
    }
    return decisions;
  }

  Panel panel;
  Ready ready;
  CoolDown coolDown;
  Ref<CheckInterstitialAdsPreroll> preroll;
  std::string decisions;
};

TEST_F(Capping, ShowsThenSkipsThenStopsAtTheLimit) {
  Open({.SkipCount = 2, .MaxCount = 3});
  // One show, then two skips, three times over: 9 requests use up the 3 views allowed.
  EXPECT_EQ(Decide(9), "S--S--S--");
  // By the skip count alone the tenth request would show again, so the first dash here comes from
  // the limit.
  EXPECT_EQ(Decide(3), "---") << "three requests in the period";
  // The stored number counts shows, not requests: 3 after 12 requests.
  EXPECT_EQ(Prefs().GetInt("InterstitialPrerollView"), 3);
  // Debug lines, which a release build leaves out.
  EXPECT_EQ(WasLogged("Preroll: interstitial shown"), kDebugBuild);
  EXPECT_EQ(WasLogged("Preroll: no interstitial"), kDebugBuild);
}

TEST_F(Capping, AnOccasionWithoutAnAdCountsNothing) {
  Open({.SkipCount = 1, .MaxCount = 5});
  ready.ready.SetValue(false);
  // With no interstitial ready both requests close without one, and they must use up neither a
  // view nor a skip. Once one is ready, the run starts as a new one does, with a show and then the
  // single skip.
  EXPECT_EQ(Decide(2), "--");
  ready.ready.SetValue(true);
  EXPECT_EQ(Decide(2), "S-");
}

TEST_F(Capping, WithThePanelTheViewCountsOnlyWhenItCallsBack) {
  Open({.InfoPopup = true, .SkipCount = 0, .MaxCount = 5});
  // Called directly and not through Decide, which would run the panel's action at once and hide
  // the moment in between.
  preroll->CheckInterstialAds();
  // The panel has been asked but has not called back, so no view is stored yet. A panel that never
  // calls back costs the player none of the period's views.
  EXPECT_EQ(Prefs().GetInt("InterstitialPrerollView"), 0);
  std::exchange(panel.pending, {})();
  EXPECT_EQ(Prefs().GetInt("InterstitialPrerollView"), 1);
  EXPECT_EQ(decisions, "S");
}

// The edge of the period is 24 hours: with a start 23 hours old the 3 stored views still block,
// with one 24 hours old they no longer count.
TEST_F(Capping, ADayLaterThePeriodStartsAgain) {
  Prefs().SetString("InterstitialPrerollDate", FormatPeriodDate(UtcNow() - std::chrono::hours(23)));
  Prefs().SetInt("InterstitialPrerollView", 3);
  Open({.MaxCount = 3});
  EXPECT_EQ(Decide(1), "-");
  // Just the date is rewritten here. The stored count is still 3, the limit, so the show that
  // follows proves that the new period dropped it.
  Prefs().SetString("InterstitialPrerollDate", FormatPeriodDate(UtcNow() - std::chrono::hours(24)));
  Open({.MaxCount = 3});
  EXPECT_EQ(Decide(1), "S");
}

/// The period runs on the device's clock, which the player may set away from the true time.
TEST_F(Capping, ThePeriodIsMeasuredOnTheDevicesClock) {
  Prefs().SetString("InterstitialPrerollDate", FormatPeriodDate(UtcNow()));
  Prefs().SetInt("InterstitialPrerollView", 3);
  // The stored date was written before the shift, so moving the wall clock 24 hours ahead ages the
  // period by a full day although no time has run in the test.
  host.SetWallClockShift(std::chrono::hours(24));
  Open({.MaxCount = 3});
  EXPECT_EQ(Decide(1), "S");
  // The show that opens a period also stores its start. Without this the old date would stay, and
  // the next request would find the period over again.
  EXPECT_EQ(Prefs().GetString("InterstitialPrerollDate"), FormatPeriodDate(UtcNow()));
}

// While an interstitial shows, the lobby stands still; its end, or the lobby's, gives the time back.
class PauseWhileShowing : public EngineTest {
 protected:
  // The showing state is put together from the four fakes, so each way an ad can begin or end may
  // be driven by itself. The controller under test turns that state into the time scale.
  void Open() {
    LoadScene([&](Node& root) {
      Container& context = root.Context();
      context.Bind<Fake<interstitial::AdInterstitialInfo, interstitial::IAdInterstitialShownStream>>();
      context.Bind<Fake<interstitial::AdInterstitialHidden, interstitial::IAdInterstitialHiddenStream>>();
      context.Bind<Fake<interstitial::AdInterstitialError, interstitial::IAdInterstitialErrorStream>>();
      context.Bind<Fake<wrapper::AdInterstitialResultType, wrapper::IAdInterstitialResultStream>>();
      BindStream<AdPubIsShowingStream>(context);
      BindController<PauseApplicationWhilePrerollDisplayedController>(context);
      scene = root;
    });
    Frames(2);
  }
  // Resolves from the scene's container, so a test reaches the same fakes that the scene's code
  // listens to. The scene must have been opened first.
  template <class F>
  auto& The() {
    return scene->Context().Resolve<F>();
  }
  Ref<Node> scene;
};

// The time stops within the call that reports the ad, before another frame runs. The fake for the
// hidden event stays silent throughout, so the result alone must end the pause.
TEST_F(PauseWhileShowing, TheTimeStopsUntilTheAdEndsOrItsResultSaysItDid) {
  Open();
  The<Fake<interstitial::AdInterstitialInfo, interstitial::IAdInterstitialShownStream>>().OnNext({});
  EXPECT_EQ(TimeScale(), 0.f);
  SetTimeScale(2);  // as the lobby's messenger does when it catches up
  Frames(1);
  EXPECT_EQ(TimeScale(), 0.f) << "the pause wins";
  The<Fake<wrapper::AdInterstitialResultType, wrapper::IAdInterstitialResultStream>>().OnNext(
      wrapper::AdInterstitialResultType::Error);
  Frames(2);
  // The time returns to 1 and not to the 2 that was asked for during the pause.
  EXPECT_EQ(TimeScale(), 1.f) << "an ad whose close never came";
}

TEST_F(PauseWhileShowing, ALobbyThatEndsUnderAnAdGivesTheTimeBack) {
  Open();
  The<Fake<interstitial::AdInterstitialInfo, interstitial::IAdInterstitialShownStream>>().OnNext({});
  EXPECT_EQ(TimeScale(), 0.f);
  // Loading an empty scene ends the lobby while the ad still counts as showing. No end of the ad
  // is ever pushed, so the scale must be given back as the lobby goes, or the next scene would
  // stand still.
  LoadScene();
  Frames(1);
  EXPECT_EQ(TimeScale(), 1.f);
}

}  // namespace
}  // namespace zedivi::ads

namespace zedivi::ads {
namespace {

// Keeps the three kinds of display as lines of text and lets the other events pass without a
// trace, so the number of calls is the number of displays reported.
struct Logger final : Implements<analytics::IEventLogger, analytics::IParameterListPool> {
  void CustomEvent(const std::string&, bool, const analytics::Parameters&) override {}
  void BannerDisplay(const analytics::Parameters& parameters) override { Record("banner", parameters); }
  void InterstitialDisplay(const std::string& place, const analytics::Parameters& parameters) override {
    Record(place, parameters);
  }
  void RewardedDisplay(const std::string& place, const analytics::Parameters& parameters) override {
    Record(place, parameters);
  }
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
  void SetStockCoins(int32_t) override {}
  analytics::ParameterList GetItem() override { return {}; }
  void FreeItem(analytics::ParameterList) override {}

  // Makes one line of the place and its parameters in their order, as in "Preroll ad_unit=unit". A
  // parameter without a string value appears as "?", and a call without parameters leaves the
  // place alone.
  void Record(const std::string& place, const analytics::Parameters& parameters) {
    std::string line = place;
    for (const auto& each : parameters.value_or(analytics::ParameterList{})) {
      line += " " + each.Name + "=" + each.StringValue.value_or("?");
    }
    calls.push_back(line);
  }
  std::vector<std::string> calls;
};

class DisplayAnalytics : public EngineTest {};

// A request is spent by the first display after it. Of the three interstitials shown, the first
// has no request before it and the third comes after the request was used, so one line remains.
// The banner is reported without any request, which makes three lines with the boost video.
TEST_F(DisplayAnalytics, EachRequestReportsTheFirstDisplayAfterIt) {
  Container context;
  Logger logger;
  context.BindInstance(logger).WithoutSelf();
  context.Bind<Fake<Unit, IWantToShowInterstitialPrerollStream>>();
  context.Bind<Fake<Unit, IWantToShowBoostVideoAdStream>>();
  context.Bind<Fake<interstitial::AdInterstitialInfo, interstitial::IAdInterstitialShownStream>>();
  context.Bind<Fake<rewarded::AdRewardedInfo, rewarded::IAdRewardedShownStream>>();
  context.Bind<Fake<banner::AdBannerInfo, banner::IAdBannerLoadedStream>>();
  AnalyticsInstaller::InstallBindings(context);
  context.Start();
  auto& shown = context.Resolve<Fake<interstitial::AdInterstitialInfo, interstitial::IAdInterstitialShownStream>>();
  const interstitial::AdInterstitialInfo ad("unit", AdInfo("Net", "net-place", "", "creative"), {});

  shown.OnNext(ad);
  context.Resolve<Fake<Unit, IWantToShowInterstitialPrerollStream>>().OnNext();
  shown.OnNext(ad);
  shown.OnNext(ad);
  context.Resolve<Fake<Unit, IWantToShowBoostVideoAdStream>>().OnNext();
  context.Resolve<Fake<rewarded::AdRewardedInfo, rewarded::IAdRewardedShownStream>>().OnNext({});
  context.Resolve<Fake<banner::AdBannerInfo, banner::IAdBannerLoadedStream>>().OnNext({});

  ASSERT_EQ(logger.calls.size(), 3u);
  // The pattern has to match the whole line, so it also checks the order of the parameters and
  // that none are added. The empty placement is still written, and the connection may be either
  // kind because the test does not set it.
  EXPECT_THAT(logger.calls[0],
              testing::MatchesRegex("Preroll ad_unit=unit connexion=(WIFI|3G) network_placement=net-place "
                                    "placement= ad_identifier=creative ad_network=Net"));
  // The rewarded and banner infos are default-built, so just the place and the first parameter's
  // name are compared.
  EXPECT_THAT(logger.calls[1], testing::StartsWith("RewardedBoost ad_unit="));
  EXPECT_THAT(logger.calls[2], testing::StartsWith("banner ad_unit="));
  context.Dispose();
}

}  // namespace
}  // namespace zedivi::ads

namespace zedivi::ads {
namespace {

struct Popups final : Implements<ui::IPopupManager> {
  /// The title, then the message, above the lower text or on it.
  void ShowPopup(ui::PopupConfig& config) override {
    // The text is copied at the time of the call, so a later change to the shared config does not
    // alter the record. No space stands between UpText1 and BottomText; a message held in either
    // one gives the same "title message" line.
    shown.push_back(config.UpText0 + " " + config.UpText1 + config.BottomText);
  }
  void CancelPopup(ui::PopupConfig&) override {}
  bool IsPopupWaitingOrShowing(const ui::PopupConfig&) const override { return false; }
  bool IsPopupShowing(const ui::PopupConfig&) const override { return false; }
  bool PopupOpen() const override { return false; }
  void BackFromCurrentPopup() override {}
  Task<ui::PopupAnswer> Ask(ui::PopupConfig&, CancellationToken) override { co_return ui::PopupAnswer::Closed; }
  std::vector<std::string> shown;
};

// Store names and product numbers are turned into each other by a fixed rule, so a test can name a
// product without a catalogue.
struct Store final : Implements<shop::IIAPHelper> {
  std::string GetProductThirdPartyId(int id) override { return "zedivi." + std::to_string(id); }
  // Drops the seven characters of "zedivi." and reads the rest: "zedivi.12" gives 12. A name
  // without a number after them makes std::stoi throw.
  int GetProductIdFromThirdParty(const std::string& thirdParty) override { return std::stoi(thirdParty.substr(7)); }
  void SetDefaultShopId(int) override {}
  int GetDefaultShopId() override { return 0; }
  void InitProduct(shop::ShopProductBase&, const sdk::StoreProduct&) override {}
};

class StopAdsPurchase : public EngineTest {
 protected:
  void Open() {
    root = LoadScene([&](Node& scene) {
      Container& context = scene.Context();
      BindController<StopAdsController>(context);
      context.BindInstance(popups).WithoutSelf();
      context.BindInstance(store).WithoutSelf();
      context.Bind<Fake<shop::TransactionParameters, shop::IConfirmedTransactionParametersStream>>();
      // As adds the interface and leaves the Subject's own type resolvable, which Fail needs in
      // order to push into it.
      context.Bind<Subject<shop::PurchaseFailedProduct>>().As<IObservable<shop::PurchaseFailedProduct>>();
      context.Bind<Fake<shop::ShopInfos, shop::IShopProductReceivedStream>>();
      AddStopAdsLobbyInstaller(scene).InstallBindings(context);
    });
    Frames(1);
  }
  template <class T>
  T& The() {
    return root->Context().Resolve<T>();
  }
  void Confirm(shop::PurchaseAnswerProductItemType type, shop::TransactionAnswer status) {
    The<Fake<shop::TransactionParameters, shop::IConfirmedTransactionParametersStream>>().OnNext(
        {.ProductItemType = type, .Status = status});
  }
  void Fail(const std::string& storeId) {
    The<Subject<shop::PurchaseFailedProduct>>().OnNext({sdk::StoreProduct{.id = storeId}});
  }
  bool StopAdsOn() { return The<IStopAdsController>().StopAds(); }

  Popups popups;
  Store store;
  Ref<Node> root;
};

// Another product's confirmation changes nothing, and two answers for the stop-ads product, Ok and
// then AlreadyTaken, bring a single success popup. An error has its own popup and also leaves one
// logged error.
TEST_F(StopAdsPurchase, AConfirmedPurchaseSwitchesTheAdsOffAtOnce) {
  Open();
  using enum shop::TransactionAnswer;
  using Type = shop::PurchaseAnswerProductItemType;
  Confirm(Type::ChipsPack, Ok);
  EXPECT_FALSE(StopAdsOn());
  Confirm(Type::StopAds, Ok);
  Confirm(Type::StopAds, AlreadyTaken);
  EXPECT_TRUE(StopAdsOn());
  EXPECT_THAT(popups.shown, ElementsAre("STOP_ADS_BUY_SUCCESS_POPUP_TITLE STOP_ADS_BUY_SUCCESS_POPUP_DESC"));

  Confirm(Type::StopAds, Error);
  EXPECT_EQ(popups.shown.back(), "STOP_ADS_BUY_ERROR_POPUP_TITLE STOP_ADS_BUY_ERROR_POPUP_DESC_UNKNOWN");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

// A failure arrives with nothing but the store's name for the product, so it can be recognised
// just by looking its number up in the received catalogue. Number 7 is therefore passed over
// before the catalogue comes and told after it, while 12 is not in the stop-ads list.
TEST_F(StopAdsPurchase, AStoreFailureOfAStopAdsProductOnlyIsTold) {
  Open();
  Fail("zedivi.7");
  EXPECT_TRUE(popups.shown.empty()) << "no catalogue yet";
  shop::ShopInfos catalogue;
  catalogue.StopAdsList.push_back(std::make_shared<shop::ShopProductStopAds>());
  catalogue.StopAdsList.back()->Id = 7;
  The<Fake<shop::ShopInfos, shop::IShopProductReceivedStream>>().OnNext(catalogue);
  Fail("zedivi.12");
  EXPECT_TRUE(popups.shown.empty()) << "a chips pack";
  Fail("zedivi.7");
  EXPECT_THAT(popups.shown, ElementsAre("STOP_ADS_BUY_ERROR_POPUP_TITLE STOP_ADS_BUY_ERROR_POPUP_DESC_THIRD_PARTY"));
}

class VideoAdFreeProposal : public EngineTest {
 protected:
  Popups popups;
};

// Two proposals queued on the one shared popup: the player's one tap is one answer, never one per proposal.
TEST_F(VideoAdFreeProposal, TwoProposalsOnTheSharedPopupHearOneTapOnce) {
  Container context;
  ui::PopupLeftRightConfig ask;
  context.BindInstance(popups).WithoutSelf();
  // Bound under an id, so the controller shows this very config and the test can play the player's
  // tap by raising OnAnswer on it.
  context.BindInstance(ask).WithId(kVideoAdFreeProductAskPopupConfig);
  context.Bind<Fake<VideoAdFreeProduct, IWantToShowAdFreeProductPopupStream>>();
  BindController<WantToShowVideoAdFreeProductPopupController>(context);
  context.Start();
  std::vector<bool> answers;
  const auto listening = context.Resolve<WantToShowVideoAdFreeProductPopupController>().ShowAddBoolEvent.Listen(
      [&](bool answer) { answers.push_back(answer); });
  auto& products = context.Resolve<Fake<VideoAdFreeProduct, IWantToShowAdFreeProductPopupStream>>();

  products.OnNext({VideoAdFreeProductLocationType::CLUB_BOOSTER_SHOP, 1, 3});
  products.OnNext({VideoAdFreeProductLocationType::CLUB_BOOSTER_SHOP, 1, 2});
  ask.OnAnswer(true);
  // By now the first answer has removed the listener, so this one reaches nobody and the list
  // stays at a single true, though two proposals were shown.
  ask.OnAnswer(false);

  EXPECT_EQ(popups.shown.size(), 2u);
  EXPECT_THAT(answers, ElementsAre(true)) << "the first answer removes the listener";
  context.Dispose();
}

}  // namespace
}  // namespace zedivi::ads

namespace zedivi::ads {
namespace {

// A banner slot that never says anything: nothing is pushed into the subject, and Untyped hands on
// its source.
struct NoSlot final : Implements<IAdBannerSlotStream> {
  rx_detail::Source Untyped() const override { return slot.Untyped(); }
  Subject<bool> slot;
};

class TableAds : public EngineTest {};

// The table installs no wrapper; were it to, its wishes would never come and its banner would stay hidden.
TEST_F(TableAds, TheDummiesWishForNothing) {
  Container context;
  NoSlot slot;
  context.BindInstance(slot).WithoutSelf();
  BindController<StopAdsController>(context);
  AdInGameInstaller::InstallBindings(context);
  context.Start();
  std::vector<std::string> heard;
  // The completion handler is there to show that the stream stays open: a dummy that ended at once
  // would add "completed" to the list.
  const auto interstitials = context.Resolve<wrapper::IWantToShowInterstitialStream>().Subscribe(
      [&](Unit) { heard.push_back("interstitial"); }, {}, [&] { heard.push_back("completed"); });
  const auto rewarded = context.Resolve<wrapper::IWantToShowRewardedStream<RewardedAdSourceType>>().Subscribe(
      [&](RewardedAdSourceType) { heard.push_back("rewarded"); });
  const auto banner = context.Resolve<IBannerVisibilityStream>().Subscribe(
      [&](bool visible) { heard.push_back(visible ? "banner shown" : "banner hidden"); });
  RunFor(5s);
  // The one entry is the banner's hidden state, told to its subscriber; in five seconds neither
  // kind of ad is wished for.
  EXPECT_THAT(heard, ElementsAre("banner hidden"));
  EXPECT_EQ(context.Resolve<IGetFirebaseRewardedTagInfoForAdService<RewardedAdSourceType>>()
                .GetRewardedVideoTagFromSourceType(RewardedAdSourceType::Boost),
            "Boost");
  context.Dispose();
}

}  // namespace
}  // namespace zedivi::ads

namespace zedivi::ads {
namespace {

// Takes the callbacks and never calls them, so no answer from the service can mix with what a test
// feeds to the script.
struct NoReward final : Implements<IEarnChipsVideoRewardService, ui::IChipsAmountAnimator> {
  void CanShowEarnChipsVideo(web::RequestCallback) override {}
  void GetEarnChipsVideoReward(web::RequestCallback) override {}
  void AnimateChipsAmount(int) override {}
};

class MovieTicketOffer : public EngineTest {
 protected:
  MovieTicketOffer() {
    LoadScene([&](Node& scene) {
      Container& context = scene.Context();
      context.BindInstance(popups).WithoutSelf();
      context.BindInstance(logger).WithoutSelf();
      context.BindInstance(reward).WithoutSelf();
      script = &scene.Add<CheckCanShowEarnChipsVideoScript>();
    });
    Frames(1);
    // An offer enters the list when the count changes. The starting value is not handed on, which
    // is why the tests can expect an empty list at first.
    script->NbVideoAdsAvailable.Observe().Subscribe(owner, [this](int count) { offers.push_back(count); });
  }
  // The time from now until the application next has work to do. A large value means that nothing
  // is scheduled and the lobby may sleep.
  static Seconds Stillness() { return Application::Current().NextWork() - UnscaledTime(); }

  Popups popups;
  Logger logger;
  NoReward reward;
  CheckCanShowEarnChipsVideoScript* script = nullptr;
  std::vector<int> offers;
};

// Readiness is looked at every two seconds from the lobby's word, and the lobby sleeps while no video is ready.
TEST_F(MovieTicketOffer, TicketsComeAtTheFirstLookAfterAVideoIsReadyAndNothingWakesBefore) {
  // The looks fall at 2, 4 and 6 s after this call, but no timer runs for them while no video is
  // ready, hence the stillness of more than a minute. A video ready at 5.3 s is taken up at 6 s:
  // there is nothing at 5.8 s and the offer is there at 6.1 s.
  script->ReceiveAdsInfo(true, 3);
  RunFor(5.3s);
  EXPECT_TRUE(offers.empty());
  EXPECT_GT(Stillness(), 60s);

  script->SetRewardedVideoReady(true);
  RunFor(0.5s);
  EXPECT_TRUE(offers.empty()) << "not before the look at 6 s";
  RunFor(0.3s);
  EXPECT_THAT(offers, ElementsAre(3));
}

TEST_F(MovieTicketOffer, AVideoReadyAtOnceOrNoTicketsOffered) {
  // With the video ready before the lobby's word, the offer comes within the call, without waiting
  // for a look. When tickets are not allowed the count becomes 0, whatever number came along.
  script->SetRewardedVideoReady(true);
  script->ReceiveAdsInfo(true, 2);
  EXPECT_THAT(offers, ElementsAre(2));
  script->ReceiveAdsInfo(false, 2);
  EXPECT_THAT(offers, ElementsAre(2, 0));
}

// A video that goes again before the next look offers nothing; the one after counts.
TEST_F(MovieTicketOffer, AVideoLostBeforeTheLookWaitsForTheNext) {
  // The video is ready from 0.5 s to 1 s, so the look at 2 s finds none. Ready again at 3 s, it
  // waits for the look at 4 s: still nothing at 3.5 s, and the offer by 4.2 s.
  script->ReceiveAdsInfo(true, 3);
  RunFor(0.5s);
  script->SetRewardedVideoReady(true);
  RunFor(0.5s);
  script->SetRewardedVideoReady(false);
  RunFor(2s);
  EXPECT_TRUE(offers.empty());
  script->SetRewardedVideoReady(true);
  RunFor(0.5s);
  EXPECT_TRUE(offers.empty());
  RunFor(0.7s);
  EXPECT_THAT(offers, ElementsAre(3));
}

}  // namespace
}  // namespace zedivi::ads
