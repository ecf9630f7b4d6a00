/*
 * Runs the ad adapters and the game's ad services against a simulated network and checks the calls
 * that reach it. SetUp writes the settings and starts a container around the network; each test
 * then enables a service or uses an adapter, starts the network, lets simulated time pass and
 * compares what was recorded. StartNetwork is left to the tests because several of them check what
 * happens to requests made before it.
 */
#include <gmock/gmock.h>

#include "ads/contracts/ad_services_installer.h"
#include "ads/contracts/interstitial_service.h"
#include "ads/contracts/rewarded_service.h"
#include "ads/mediation/banner_adapter.h"
#include "ads/mediation/device_capability.h"
#include "ads/mediation/initialization.h"
#include "ads/mediation/mediation_installer.h"
#include "ads/mediation/setting_keys.h"
#include "engine/di/container.h"
#include "engine/io/preferences.h"
#include "foundation/config/config_asset.h"
#include "foundation/platform/version.h"
#include "standin/kits/simulated_ad_network.h"
#include "support/engine_test.h"

namespace zedivi::ads::mediation {
namespace {

using standin::AdLoad;
using standin::AdShow;
using testing::ElementsAre;

/// The adapter and the game's services over the simulated network, on a device whose class is known.
class Adapters : public EngineTest {
 protected:
  void SetUp() override {
    auto& settings = MainConfig();
    settings.SetString(kBannerAdUnitKey, "banner");
    settings.SetString(kInterstitialAdUnitKey, "interstitial");
    settings.SetString(kRewardedAdUnitKey, "rewarded");
    settings.SetString(kSdkKeyKey, "");
    settings.SetBool(kUseDeviceLimitationsKey, true);
    settings.SetBool(kAgeRestrictedKey, false);
    settings.SetBool(kDoNotSellKey, true);
    settings.SetInt(kLogLevelKey, 0);
    // The device class and the running version are stored before the container starts, so whatever
    // reads them at the start finds them in place.
    Prefs().SetString(DeviceCapability::DeviceCapabilityVersionKey, ApplicationVersion());
    Prefs().SetInt(DeviceCapability::DeviceCapabilityResultKey, static_cast<int>(Category::Other));
    // The config and the network are bound by reference. A test can therefore still change
    // network.formats after SetUp, and the adapters meet the change; a copy would leave them with
    // the old loads.
    context.Bind<AppLovinConfig>(std::ref(MainConfig()), std::ref(network), home.Path());
    AppLovinInstaller::InstallBindings(context);
    AdServicesInstaller::InstallBindings(context);
    context.Start();
  }
  void TearDown() override {
    // The container goes first, while the engine that its services run on is still up. Dispose has
    // to bear a second call, since one test has already disposed the container by the time it gets
    // here.
    context.Dispose();
    EngineTest::TearDown();
  }

  void StartNetwork() {
    // This only asks for the start, so the simulation has to run until the network reports it. A
    // failed ASSERT leaves just this helper, and the test itself goes on.
    context.Resolve<initialization::IAdInitializationService>().InitializeAds(false);
    ASSERT_TRUE(RunUntil([&] { return network.IsInitialized(); }));
  }

  /// The moments of the loads of a format, counted from `from`.
  std::vector<double> LoadGaps(sdk::NetworkFormat format, int count) {
    // Holds the seconds between one load and the next, with the first gap counted from the call of
    // this helper. Loads asked before the call are not seen.
    std::vector<double> gaps;
    Seconds last = TheHost().Now();
    for (int i = 0; i < count; ++i) {
      // Read anew in each round, so every round waits for one more load than there has been so
      // far. If none comes within 100 seconds the check fails, but the loop still goes on to the
      // next round.
      const int before = network.formats[format].loadsAsked;
      EXPECT_TRUE(RunUntil([&] { return network.formats[format].loadsAsked > before; }, 100s));
      // Rounds to tenths so that the length of a frame does not matter: a gap of 1.117 becomes
      // 11.17, then 11, then 1.1, which equals the literal in the tests.
      gaps.push_back(std::round((TheHost().Now() - last).count() * 10) / 10);
      last = TheHost().Now();
    }
    return gaps;
  }

  // Declared before the container so that it is destroyed after it, because the container holds a
  // reference to it.
  standin::SimulatedAdNetwork network;
  Container context;
};

TEST_F(Adapters, AnInterstitialIsLoadedOnceStartedShownAndReplaced) {
  auto& interstitials = context.Resolve<interstitial::IInterstitialService>();
  // Enabled before the network has started. The load must wait for the start and be asked once,
  // which the count of 1 below checks.
  interstitials.Enable(true);
  StartNetwork();
  ASSERT_TRUE(RunUntil([&] { return interstitials.IsAdReadyToShow(); }));
  EXPECT_EQ(network.formats[sdk::NetworkFormat::Interstitial].loadsAsked, 1);

  std::vector<std::string> shown;
  context.Resolve<interstitial::IInterstitialShownStream>().Subscribe(
      owner, [&](const interstitial::InterstitialInfo& info) { shown.push_back(info.Hash); });
  // The hash that Show returns is the thread through this test: the network must receive it as
  // custom data, and the shown stream must report the same one.
  const std::string hash = interstitials.Show("Preroll");
  // Half a second goes by before the gap is measured. The show ends at 1 second and the load comes
  // at 3, so LoadGaps, starting at 0.5, must find 2.5.
  RunFor(0.5s);
  EXPECT_THAT(network.customData, ElementsAre(hash));
  EXPECT_THAT(shown, ElementsAre(hash));
  // The ad plays for a second, and its unit is loaded again two seconds after its close.
  EXPECT_THAT(LoadGaps(sdk::NetworkFormat::Interstitial, 1), ElementsAre(2.5));
}

TEST_F(Adapters, FailedLoadsAreTriedAgainAfterWaitsThatDouble) {
  // Three failures each, so the fourth load is the first that is not made to fail. The waits are
  // 1, 2 and 4 seconds, and the tenth for each answer makes the gaps 1.1, 2.1 and 4.1. The first
  // gap depends on when the network started, so it is left open.
  network.formats[sdk::NetworkFormat::Interstitial].loads = {AdLoad::Fails, AdLoad::Fails, AdLoad::Fails};
  network.formats[sdk::NetworkFormat::Rewarded].loads = {AdLoad::Fails, AdLoad::Fails, AdLoad::Fails};
  context.Resolve<interstitial::IInterstitialService>().Enable(true);
  context.Resolve<rewarded::IRewardedService>().Enable(true);
  StartNetwork();
  // Each answer takes a tenth of a second.
  EXPECT_THAT(LoadGaps(sdk::NetworkFormat::Interstitial, 4), ElementsAre(testing::_, 1.1, 2.1, 4.1));
  // The gaps were measured on the interstitial alone. The extra second leaves room for the
  // rewarded format, failing beside it, to reach its own fourth load.
  RunFor(1s);
  EXPECT_EQ(network.formats[sdk::NetworkFormat::Rewarded].loadsAsked, 4);
}

TEST_F(Adapters, ARewardedShowEndsInOneCompletionOfItsRequest) {
  auto& rewarded = context.Resolve<rewarded::IRewardedService>();
  rewarded.Enable(true);
  StartNetwork();
  auto& adapter = context.Resolve<rewarded::IAdRewardedService>();
  // Show comes after the wait, because a show with no ad ready would not reach the network and
  // there would be no custom data to compare.
  ASSERT_TRUE(RunUntil([&] { return adapter.IsReady(); }));
  std::vector<std::string> completed;
  context.Resolve<rewarded::IRewardedCompletedStream>().Subscribe(
      owner, [&](const rewarded::RewardedInfo& info) { completed.push_back(info.Hash); });
  rewarded.Show("", {});
  RunFor(3.5s);
  // An ASSERT and not an EXPECT, because the next line reads element 0 and must not run on an
  // empty list.
  ASSERT_EQ(network.customData.size(), 1u);
  // ElementsAre with one value also fails on a second completion, so this checks both the hash and
  // that it is reported once.
  EXPECT_THAT(completed, ElementsAre(network.customData[0]));
  EXPECT_EQ(network.formats[sdk::NetworkFormat::Rewarded].loadsAsked, 2) << "loaded again after its close";
}

TEST_F(Adapters, AShowWithNothingReadyIsSkipped) {
  // A stalled load never becomes ready, so the service is enabled and the network has started, yet
  // there is nothing to show.
  network.formats[sdk::NetworkFormat::Interstitial].defaultLoad = AdLoad::Stalls;
  auto& interstitials = context.Resolve<interstitial::IInterstitialService>();
  interstitials.Enable(true);
  StartNetwork();
  std::vector<std::string> skipped;
  context.Resolve<interstitial::IAdInterstitialSkippedStream>().Subscribe(
      owner, [&](const interstitial::AdInterstitialInfo& info) { skipped.push_back(info.AdUnit); });
  interstitials.Show("Preroll");
  // One entry means the skip was reported once, during Show itself, as no time passes between the
  // two lines.
  EXPECT_THAT(skipped, ElementsAre(""));
  EXPECT_TRUE(network.customData.empty());

  // Once disposed, the adapters neither show nor skip.
  auto& adapter = context.Resolve<interstitial::IAdInterstitialService>();
  // Both adapters are resolved before the container is disposed, because they are called after it.
  auto& rewardedAdapter = context.Resolve<rewarded::IAdRewardedService>();
  context.Dispose();
  adapter.Show("Preroll", "hash");
  rewardedAdapter.Fetch();
  // Gives a late reaction a second to turn up. The skipped list must still have its one entry, and
  // the rewarded format must not have been asked for any load since the test began.
  RunFor(1s);
  EXPECT_THAT(skipped, ElementsAre(""));
  EXPECT_EQ(network.formats[sdk::NetworkFormat::Rewarded].loadsAsked, 0);
}

TEST_F(Adapters, TheBannerIsMadeOnceStartedAndThenOnlyShownHiddenAndMoved) {
  auto& adapter = context.Resolve<banner::IAdBannerService>();
  // Two wishes before the start, of which only the later one may count: the banner is made with 1,
  // the place of Top, and no call for Bottom appears.
  adapter.Show(banner::Position::Bottom, {});
  adapter.Show(banner::Position::Top, {});
  Frames(2);
  EXPECT_TRUE(network.bannerCalls.empty()) << "the network has not started";
  StartNetwork();
  Frames(3);
  EXPECT_THAT(network.bannerCalls, ElementsAre("create banner 1", "show banner"));
  // Clears the record so that the next comparison covers only the calls that follow.
  network.bannerCalls.clear();
  const banner::Color red{1, 0, 0, 1};
  // Of these five calls four things reach the network. The first show sends the colour and the
  // place, 0 for TopLeft; its repeat changes nothing. The first hide is sent and the second is
  // not. The last show keeps the place and brings no colour, so it sends only the show.
  adapter.Show(banner::Position::TopLeft, red);
  adapter.Show(banner::Position::TopLeft, red);
  adapter.Hide();
  adapter.Hide();
  adapter.Show(banner::Position::TopLeft, {});
  Frames(2);
  EXPECT_THAT(network.bannerCalls, ElementsAre("color banner", "position banner 0", "hide banner", "show banner"));

  // The network's places; a position of no known value is at the bottom's centre.
  using enum sdk::BannerPosition;
  const std::pair<banner::Position, sdk::BannerPosition> places[] = {{banner::Position::Bottom, BottomCenter},
                                                                     {banner::Position::BottomLeft, BottomLeft},
                                                                     {banner::Position::BottomRight, BottomRight},
                                                                     {banner::Position::Top, TopCenter},
                                                                     {banner::Position::TopLeft, TopLeft},
                                                                     {banner::Position::TopRight, TopRight},
                                                                     {static_cast<banner::Position>(9), BottomCenter}};
  for (const auto& [position, place] : places) {
    // The number is printed on failure, since otherwise the loop would not tell which position was
    // wrong.
    EXPECT_EQ(AppLovinBannerController::ConvertEnum(position), place) << static_cast<int>(position);
  }
}

TEST_F(Adapters, TheRefreshFollowsTheLatestWishOnceTheBannerHasLoaded) {
  auto& adapter = context.Resolve<banner::IAdBannerService>();
  // Set before there is a banner. The wish has to be kept, since the network must not hear of it
  // until the banner has loaded.
  adapter.SetAutoRefreshEnabled(false);
  StartNetwork();
  adapter.Show(banner::Position::Bottom, {});
  Frames(3);
  EXPECT_THAT(network.bannerCalls, testing::Not(testing::Contains(testing::HasSubstr("refresh"))));
  // The load is reported by hand, which lets the test look at the calls just before and just after
  // it.
  network.Loaded(sdk::NetworkFormat::Banner, "banner");
  Frames(2);
  // No frames run between this and the check, so once the banner has loaded a new wish must go
  // straight to the network. IsSupersetOf ignores order and other calls, so only the presence of
  // both refresh calls is checked.
  adapter.SetAutoRefreshEnabled(true);
  EXPECT_THAT(network.bannerCalls, testing::IsSupersetOf({"refresh banner false", "refresh banner true"}));
}

TEST_F(Adapters, AHideBeforeAnyShowDoesNothing) {
  auto& adapter = context.Resolve<banner::IAdBannerService>();
  // This hide leaves nothing behind: after the start and three frames there is still no banner.
  adapter.Hide();
  StartNetwork();
  Frames(3);
  EXPECT_TRUE(network.bannerCalls.empty());
  adapter.SetSize(banner::Size::Banner728X90);
  // Unlike Hide, this does reach the network without any show before it: the banner is made, given
  // its width and hidden. No frames run before the check, so all of it happens within these two
  // calls.
  adapter.HideImmediate();
  EXPECT_THAT(network.bannerCalls, ElementsAre("create banner 7", "width banner 768", "hide banner"));
}

TEST_F(Adapters, ASizeThatTheNetworkCannotMakeMattersOnlyToTheBannersMaking) {
  auto& adapter = context.Resolve<banner::IAdBannerService>();
  StartNetwork();
  adapter.Show(banner::Position::Bottom, {});
  Frames(3);
  // The banner exists by now, and its making is cleared from the record, so the list below shows
  // what the new size changes afterwards.
  network.bannerCalls.clear();
  // Adds no call of its own: the record holds the hide, the new place, 1 for Top, and the show.
  // The place is sent before the show, so the banner does not appear at the old one first.
  adapter.SetSize(banner::Size::Banner300X250);
  adapter.Hide();
  adapter.Show(banner::Position::Top, {});
  Frames(3);
  EXPECT_THAT(network.bannerCalls, ElementsAre("hide banner", "position banner 1", "show banner"));
}

}  // namespace
}  // namespace zedivi::ads::mediation
