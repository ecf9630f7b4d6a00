/*
 * Runs the mediation adapter against a simulated network, from its start to the price ceilings it
 * sends back. The fixtures write a device list and settings first, then start a container whose
 * service checks the device category, starts the network and only afterwards the partners. The
 * category is kept both in memory for the run and in the preferences for the application version,
 * so tests that need a fresh answer must clear both. Paid impressions feed a history for each ad
 * unit, from which a ceiling is computed, sent to the network as an extra parameter and saved to a
 * file. Most effects arrive on later frames, which is why the tests run frames before they look.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "ads/mediation/ceilings.h"
#include "ads/mediation/device_capability.h"
#include "ads/mediation/initialization.h"
#include "ads/mediation/mediation_config.h"
#include "ads/mediation/setting_keys.h"
#include "engine/di/container.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/config_loader.h"
#include "foundation/platform/version.h"
#include "sdk/kits.h"
#include "standin/kits/simulated_ad_network.h"
#include "standin/kits/simulated_device.h"
#include "support/engine_test.h"

namespace zedivi::ads::mediation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The digest expected wherever an id is "abc". It has 64 characters, which the length check of the
// joined user id relies on.
constexpr char kAbcDigest[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

/// A device list of one record for each model given.
std::vector<uint8_t> ListOf(const std::vector<std::pair<std::string, Category>>& models) {
  // Each record takes six bytes: the length of the model, its category and four bytes of hash,
  // lowest byte first. A hash of 0x11223344 is written as 44 33 22 11.
  std::vector<uint8_t> bytes;
  for (const auto& [model, category] : models) {
    const int32_t hash = DeviceCapability::Hash(model);
    // The length is cut to one byte, so a model of 300 characters is recorded with length 44 (300
    // - 256).
    bytes.push_back(static_cast<uint8_t>(model.size()));
    bytes.push_back(static_cast<uint8_t>(category));
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(hash) >> (8 * i)));
  }
  return bytes;
}

/// Sets the device's model as its kit reports it.
void UseModel(const std::string& model) {
  // The model is read through the current kits, so this has to run before the category is looked
  // up.
  auto hardware = std::make_shared<standin::SimulatedDeviceHardware>();
  hardware->model = model;
  sdk::Kits::Current().Use<sdk::IDeviceHardware>(hardware);
}

/// The package folder that the device list is read from, made before the application that is given it.
struct PackageFolder {
  TemporaryFolder package;
};

// Bases are constructed in the order listed. PackageFolder must stay first, or EngineTest would be
// given the path of a folder that does not exist yet; it is also destroyed last.
class Mediation : protected PackageFolder, public EngineTest {
 protected:
  Mediation() : EngineTest(package.Path()) { Configure(); }

  /// The shipped settings, with the adapter's own, for this application.
  static void Configure() {
    // The shipped file is loaded first, so that the values set below override whatever it holds.
    UseMainConfig(LoadConfig(DefaultAssetFolder() / "config.json"));
    auto& settings = MainConfig();
    settings.SetString(kBannerAdUnitKey, "banner");
    settings.SetString(kInterstitialAdUnitKey, "interstitial");
    settings.SetString(kRewardedAdUnitKey, "rewarded");
    settings.SetString(kIosBannerAdUnitKey, "ios-banner");
    settings.SetString(kSdkKeyKey, "key");
    settings.SetBool(kUseDeviceLimitationsKey, true);
    settings.SetBool(kAgeRestrictedKey, false);
    settings.SetBool(kDoNotSellKey, true);
    settings.SetInt(kLogLevelKey, 0);
  }

  void TearDown() override {
    // The container is disposed before the base tears down the engine that its objects run on.
    context.Dispose();
    EngineTest::TearDown();
  }

  /// The adapter's start, over a device list that holds these models.
  void Start(const std::vector<uint8_t>& list) { Start(list, context, network); }

  // Takes the container and the network as arguments so that one test can go through several runs.
  // The list and the model are in place before the container starts, because the lookup may only
  // happen once for a run. Both the settings and the kit are passed by reference and must outlive
  // the container.
  void Start(const std::vector<uint8_t>& list, Container& adapter, standin::SimulatedAdNetwork& kit) {
    WriteFile(package.Path() / DeviceCapability::FileName, list);
    UseModel("Phone 7");
    adapter.Bind<AppLovinConfig>(std::ref(MainConfig()), std::ref(kit), home.Path());
    adapter.Bind<AppLovinInitializationService>();
    adapter.Bind<AppLovinInitializedStream>();
    adapter.Start();
  }

  initialization::IAdInitializationService& Service(Container& adapter) {
    return adapter.Resolve<initialization::IAdInitializationService>();
  }
  initialization::IAdInitializationService& Service() { return Service(context); }

  // Declared before the container, which holds a reference to it, and therefore destroyed after
  // it.
  standin::SimulatedAdNetwork network;
  Container context;
};

TEST_F(Mediation, TheUserIdIsTheDigestOfEachIdAroundTheSeparator) {
  EXPECT_EQ(AppLovinConfig::CustomUserId("", ""), "");
  EXPECT_EQ(AppLovinConfig::CustomUserId("abc", ""), std::string(kAbcDigest) + "_-_");
  EXPECT_EQ(AppLovinConfig::CustomUserId("", "abc"), "_-_" + std::string(kAbcDigest));
  // 64 characters of digest, 3 of separator and 64 of digest again make 131.
  EXPECT_EQ(AppLovinConfig::CustomUserId("abc", "abc").size(), 131u);
}

TEST_F(Mediation, TheNetworkStartsOnceWithTheSettingsAndThenGetsTheUserId) {
  Start({});
  // Given before the network has started, so the id has to be kept until the network can take it.
  Service().SetUserId("abc");
  Service().InitializeAds(false);
  Service().InitializeAds(false);
  ASSERT_TRUE(RunUntil([&] { return network.IsInitialized(); }));
  // Further frames let the user id arrive, and would let a second start show itself if the
  // repeated call had caused one.
  Frames(2);
  EXPECT_EQ(network.starts, 1);
  EXPECT_EQ(network.lastStart.sdkKey, "key");
  EXPECT_TRUE(network.lastStart.doNotSell);
  // The units are those of this platform: the iOS banner unit, though configured, is not among
  // them.
  EXPECT_THAT(network.lastStart.adUnits, ElementsAre("banner", "interstitial", "rewarded"));
  EXPECT_EQ(network.userId, std::string(kAbcDigest) + "_-_");
  EXPECT_EQ(Service().GetUserId(), "abc");
  // An advertising id given later joins the network's user id.
  Service().SetAdId("abc");
  Frames(2);
  EXPECT_EQ(network.userId, std::string(kAbcDigest) + "_-_" + kAbcDigest);
  // The device list is read once for this version: a model absent from it is remembered as such.
  EXPECT_EQ(Prefs().GetString(DeviceCapability::DeviceCapabilityVersionKey), ApplicationVersion());
  EXPECT_FALSE(Prefs().Has(DeviceCapability::DeviceCapabilityResultKey));
}

// The network's verbose logging, asked by the settings, leaves the adapter's own streams as quiet as ever, which
// every build says once, as the network starts.
TEST_F(Mediation, VerboseSettingsSayThatTheAdapterStaysQuiet) {
  MainConfig().SetInt(kLogLevelKey, 1);
  Start({});
  Service().InitializeAds(false);
  ASSERT_TRUE(RunUntil([&] { return network.IsInitialized(); }));
  EXPECT_TRUE(network.lastStart.verboseLogging);
  const auto errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("Verbose logging is enabled by the configuration, but not for the "
                                            "adapter's own streams"));
  EXPECT_THAT(errors[0], testing::HasSubstr("NDEBUG"));
}

// One consent flow at a time: a request while one is open shows nothing, and the flow's error is logged as an
// exception.
TEST_F(Mediation, TheConsentFlowShowsOnceUntilItEndsAndItsErrorIsAnException) {
  Start({});
  // Before the network has started the answer is unknown, which is distinct from false.
  EXPECT_EQ(Service().CanUpdateConsent(), std::nullopt);
  Service().InitializeAds(false);
  ASSERT_TRUE(RunUntil([&] { return network.IsInitialized(); }));
  // The delay keeps the first flow open during the second request. It is set only once the network
  // is up, so the start itself is not held back.
  network.answerDelay = 5s;
  network.consentError = "refused";
  Service().UpdateConsent();
  Service().UpdateConsent();
  EXPECT_EQ(network.consentFlowsShown, 1);
  // Six seconds pass the five of the delay, so the flow has ended with its error. The next request
  // opens a second flow, which shows that an error releases the flow as well.
  RunFor(6s);
  EXPECT_THAT(TakeErrors(), ElementsAre("Exception: Cmp Error refused"));
  Service().UpdateConsent();
  EXPECT_EQ(network.consentFlowsShown, 2);
}

// The network's inspection screens end as it says; the computer's has none and says so.
TEST_F(Mediation, TheInspectionScreensSayHowTheyEnded) {
  Start({});
  using standin::AdReport;
  // The answers are used up in the order of the calls: the mediation report closes, the creative
  // one fails, the second mediation report is cancelled and the second creative one never answers.
  network.reports = {AdReport::Shows, AdReport::Fails, AdReport::IsCancelled, AdReport::Stalls};
  for (int each = 0; each < 2; ++each) {
    Service().ShowSdkReport();
    Service().ShowCreativeReport();
  }
  RunFor(5s);
  EXPECT_THAT(network.reportsShown, ElementsAre(sdk::NetworkReport::Mediation, sdk::NetworkReport::Creative,
                                                sdk::NetworkReport::Mediation, sdk::NetworkReport::Creative));
  EXPECT_TRUE(WasLogged("Ad mediation report closed"));
  EXPECT_TRUE(WasLogged("Ad creative report failed: The network has not started"));
  EXPECT_TRUE(WasLogged("Ad mediation report cancelled"));
  EXPECT_FALSE(WasLogged("Ad creative report closed")) << "the last one never answered";

  auto desktop = sdk::IAdNetwork::Desktop();
  // A configuration made without the container is enough here, and no frame has to run: the
  // desktop network answers during the call.
  AppLovinConfig(MainConfig(), *desktop, home.Path()).ShowSdkReport();
  EXPECT_TRUE(WasLogged("Ad mediation report not available: No ad network on this computer: there is nothing to show"));
}

TEST_F(Mediation, TheSettingsUnitsAndEachShowsOwnHash) {
  Start({});
  const AdUnits units = AdUnits::FromConfig(context.Resolve<AppLovinConfig>());
  EXPECT_EQ(units.ToString(), "BannerAdUnit: banner,InterstitialAdUnit: interstitial, RewardedAdUnit: rewarded")
      << "read before the network has started";
  auto& config = context.Resolve<AppLovinConfig>();
  // Picks the units of the running platform. The banner calls below name no unit and depend on
  // this choice; the network need not have started.
  config.SelectAdUnitIds();
  EXPECT_EQ(config.Ios.BannerAdUnit, "ios-banner");
  EXPECT_EQ(config.BannerAdUnit(), "banner") << "the other platform's units are never taken";
  // Without an ad unit, each banner operation is the banner's in use.
  config.ShowBanner();
  config.UpdateBannerPosition(sdk::BannerPosition::TopCenter);
  config.StopBannerAutoRefresh();
  config.HideBanner("other");
  EXPECT_THAT(network.bannerCalls,
              ElementsAre("show banner", "position banner 1", "refresh banner false", "hide other"));
  EXPECT_FALSE(config.IsRewardedReady());
  // Each show returns the identifier that it also passes to the network as custom data, so a
  // reward can be matched to its show. The two declarators are evaluated left to right, which
  // makes the order of customData certain.
  const std::string first = config.ShowRewarded("Boost"), second = config.ShowRewarded("Boost");
  EXPECT_THAT(network.customData, ElementsAre(first, second));
  EXPECT_NE(first, second);
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
}

/// A partner that holds each load until it is let go, and says when it started.
struct HoldingPartner final : ExternalPartnerConfig {
  void Init(LogLevelEnum) override {
    calls.push_back("init");
    // Kept so that a test can compare it with its own thread and prove where the partner was
    // started.
    initThread = std::this_thread::get_id();
  }
  void RequestBanner(const std::string& adUnit, BannerFormat size, Done onDone) override {
    calls.push_back("banner " + adUnit + " " + std::to_string(static_cast<int>(size)));
    held.push_back(std::move(onDone));
  }
  void RequestInterstitial(const std::string& adUnit, Done onDone) override {
    calls.push_back("interstitial " + adUnit);
    held.push_back(std::move(onDone));
  }
  void RequestRewardedVideo(const std::string& adUnit, Done onDone) override {
    calls.push_back("rewarded " + adUnit);
    held.push_back(std::move(onDone));
  }
  void LetGo() {
    // The list is emptied before the callbacks run, so one that leads to a new request can add to
    // it without disturbing this loop, and no callback runs twice.
    for (auto& done : std::exchange(held, {})) done();
  }

  std::vector<std::string> calls;
  std::vector<Done> held;
  std::thread::id initThread;
};

// Records its name before it throws, so a failing partner still appears in the list. It refers to
// the test's vector, which must outlive it.
struct NamedPartner final : PostInitExternalPartnerConfig {
  NamedPartner(std::vector<std::string>& started, std::string name, bool fails = false)
      : started(started), name(std::move(name)), fails(fails) {}
  void Init(AppLovinConfig&, LogLevelEnum) override {
    started.push_back(name);
    if (fails) throw std::runtime_error("partner " + name + " failed");
  }
  std::vector<std::string>& started;
  std::string name;
  bool fails;
};

TEST_F(Mediation, PartnersStartOnTheMainThreadOnceTheNetworkHasFromTheLast) {
  Start({});
  auto& config = context.Resolve<AppLovinConfig>();
  auto partner = std::make_shared<HoldingPartner>();
  std::vector<std::string> started;
  config.externalPartnerConfig = partner;
  // The list is walked from its end: "third" starts, "second" is recorded and throws, and "first"
  // is never reached.
  config.PostInitExternalPartnerConfigs = {std::make_shared<NamedPartner>(started, "first"),
                                           std::make_shared<NamedPartner>(started, "second", true),
                                           std::make_shared<NamedPartner>(started, "third")};
  Service().InitializeAds(false);
  ASSERT_TRUE(RunUntil([&] { return !partner->calls.empty(); }));
  // Init of the external partner may come before the others are done. These frames let them
  // finish, and would reveal a second Init.
  Frames(2);
  EXPECT_THAT(partner->calls, ElementsAre("init"));
  EXPECT_EQ(partner->initThread, std::this_thread::get_id());
  EXPECT_THAT(started, ElementsAre("third", "second")) << "a failing partner ends the start";
  EXPECT_TRUE(WasLogged("partner second failed"));
  // Removes the error that this test provoked on purpose, so that it is not left over.
  TakeErrors();
}

TEST_F(Mediation, EachLoadWaitsForThePartnerOfItsMoment) {
  Start({});
  auto& config = context.Resolve<AppLovinConfig>();
  config.SelectAdUnitIds();
  auto partner = std::make_shared<HoldingPartner>();
  config.externalPartnerConfig = partner;
  auto& interstitials = network.formats[sdk::NetworkFormat::Interstitial];
  auto& videos = network.formats[sdk::NetworkFormat::Rewarded];

  config.LoadInterstitial();
  config.LoadRewarded();
  config.LoadBanner(sdk::BannerPosition::TopCenter, BannerFormat::Format728X90);
  // The partner hears of each request at once, while the network is asked for nothing until the
  // matching callback has run.
  EXPECT_THAT(partner->calls, ElementsAre("interstitial interstitial", "rewarded rewarded", "banner banner 1"));
  EXPECT_EQ(interstitials.loadsAsked + videos.loadsAsked, 0);
  EXPECT_THAT(network.bannerCalls, IsEmpty());
  partner->LetGo();
  EXPECT_EQ(interstitials.loadsAsked, 1);
  EXPECT_EQ(videos.loadsAsked, 1);
  EXPECT_THAT(network.bannerCalls, ElementsAre("create banner 1", "width banner 768"));

  // A weak device asks nothing for a banner, not even of the partner.
  config.LimitedDevice = true;
  config.LoadBanner(sdk::BannerPosition::TopCenter, BannerFormat::None);
  // Still the three requests from before: the banner is dropped ahead of the partner step.
  EXPECT_THAT(partner->calls, testing::SizeIs(3));
  config.LimitedDevice = false;

  // Without a partner, at once.
  config.externalPartnerConfig.reset();
  config.LoadInterstitial();
  EXPECT_EQ(interstitials.loadsAsked, 2);
}

// The partner outlives the settings and still holds a callback made by them. Calling it must then
// do nothing, so a callback handed to a partner may not assume that its owner is alive.
TEST_F(Mediation, APartnerLettingGoAfterTheSettingsHaveGoneLoadsNothing) {
  auto partner = std::make_shared<HoldingPartner>();
  {
    AppLovinConfig config(MainConfig(), network, home.Path());
    config.SelectAdUnitIds();
    config.externalPartnerConfig = partner;
    config.InitializeAds(false, {});
    EXPECT_EQ(network.ListenerCount(), 2u) << "the settings and their ceilings hear the start";
    config.LoadRewarded();
  }
  // Destroying the settings removes both listeners; one left behind would be called by the network
  // with its owner gone.
  EXPECT_EQ(network.ListenerCount(), 0u);
  partner->LetGo();
  EXPECT_EQ(network.formats[sdk::NetworkFormat::Rewarded].loadsAsked, 0);
  // Gives the start that was under way time to finish; the partner would be started here if
  // anything still reacted to it.
  RunFor(1s);
  EXPECT_THAT(partner->calls, ElementsAre("rewarded rewarded")) << "nor starts the partner";
}

// A cached 9 prevents the start altogether, 0 starts with the banner unit left out and marks the
// device as limited, and 1 starts with all three units.
TEST_F(Mediation, ACachedCategoryDecidesTheStart) {
  struct Case {
    int category;
    int starts;
    std::vector<std::string> units;
  };
  const std::vector<Case> cases{
      {9, 0, {}},
      {0, 1, {"interstitial", "rewarded"}},
      {1, 1, {"banner", "interstitial", "rewarded"}},
  };
  for (const auto& [category, starts, units] : cases) {
    // Each start is a new run of the game, which knows no category yet.
    Restart();
    Configure();
    // The result counts only together with the version it was found for, so both keys are written,
    // and before the adapter starts.
    Prefs().SetString(DeviceCapability::DeviceCapabilityVersionKey, ApplicationVersion());
    Prefs().SetInt(DeviceCapability::DeviceCapabilityResultKey, category);
    // A new network for each case, so its starts count from zero. It is declared before the
    // container that refers to it.
    standin::SimulatedAdNetwork kit;
    Container adapter;
    // The list says otherwise: the cached answer is the one that counts.
    Start(ListOf({{"Phone 7", Category::Other}}), adapter, kit);
    Service(adapter).InitializeAds(false);
    // A fixed time instead of waiting for the start, because with category 9 the network never
    // starts and there is no event to wait for.
    RunFor(2s);
    EXPECT_EQ(kit.starts, starts) << category;
    EXPECT_EQ(kit.lastStart.adUnits, units) << category;
    EXPECT_EQ(adapter.Resolve<AppLovinConfig>().LimitedDevice, category == 0) << category;
    adapter.Dispose();
  }
}

class DeviceList : protected PackageFolder, public EngineTest {
 protected:
  DeviceList() : EngineTest(package.Path()) {}

  /// The category that a new run of the game on a new installation finds for the model.
  Category Lookup(const std::string& model) {
    // The restart clears the category known to the run, and DeleteAll the one cached in the
    // preferences. With either left in place, the answer for the previous model would come back.
    Restart();
    Prefs().DeleteAll();
    UseModel(model);
    return Await(DeviceCapability::GetDeviceCategory());
  }
};

TEST_F(DeviceList, WhatTheRunKnowsIsToldAtOnceAndNeverLookedUp) {
  // The leading space is part of the model: it is neither trimmed from the reported name nor from
  // the list's entry.
  WriteFile(package.Path() / DeviceCapability::FileName, ListOf({{" Phone 7", Category::LowEnd}}));
  UseModel(" Phone 7");
  EXPECT_EQ(DeviceCapability::DeviceModel(), " Phone 7");
  // The synchronous call never looks anything up; it has no answer until the asynchronous lookup
  // has finished.
  EXPECT_EQ(DeviceCapability::GetDeviceCategorySync(), std::nullopt);
  EXPECT_EQ(Await(DeviceCapability::GetDeviceCategory()), Category::LowEnd);
  EXPECT_EQ(DeviceCapability::GetDeviceCategorySync(), Category::LowEnd);
  // A category made known wins over the one cached for this version.
  Restart();
  // LowEnd is still cached in the preferences from the lookup above, so Excluded can only come
  // from what was set here.
  DeviceCapability::SetDeviceClassificationSyncIfAvailable(Category::Excluded);
  EXPECT_EQ(Await(DeviceCapability::GetDeviceCategory()), Category::Excluded);
  EXPECT_EQ(DeviceCapability::DeviceClassificationSyncIfAvailable(), Category::Excluded);
}

TEST_F(DeviceList, FindsTheModelByLengthAndDigest) {
  // Two records for one model test that the first wins. The 300-character model is written with a
  // wrapped length of 44, so it does not match and is reported as Other.
  const auto list = ListOf({{"Phone 7", Category::Excluded},
                            {"Phone 8", Category::LowEnd},
                            {"Phone 8", Category::ExtendedLowEnd},
                            {std::string(300, 'x'), Category::LowEnd}});
  WriteFile(package.Path() / DeviceCapability::FileName, list);
  struct Case {
    std::string model;
    Category category;
  };
  const std::vector<Case> cases{
      {"Phone 7", Category::Excluded},
      {"Phone 8", Category::LowEnd},
      {"Phone 9", Category::Other},
      {std::string(300, 'x'), Category::Other},
  };
  for (const auto& [model, category] : cases) EXPECT_EQ(Lookup(model), category) << model.substr(0, 10);
  // The loop ended on another model and each lookup clears the preferences, so this one is
  // repeated to leave the cached values of "Phone 7", whose category Excluded is stored as 9.
  Lookup("Phone 7");
  EXPECT_EQ(Prefs().GetString(DeviceCapability::DeviceCapabilityVersionKey), ApplicationVersion());
  EXPECT_EQ(Prefs().GetInt(DeviceCapability::DeviceCapabilityResultKey), 9);
}

TEST_F(DeviceList, AMissingOrDamagedListGivesOther) {
  EXPECT_EQ(Lookup("Phone 7"), Category::Other);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Exception: The device list"))) << "a missing list";
  EXPECT_FALSE(Prefs().Has(DeviceCapability::DeviceCapabilityVersionKey)) << "tried again at the next start";

  auto list = ListOf({{"Phone 8", Category::LowEnd}, {"Phone 7", Category::Excluded}});
  // Nine bytes keep the first record of six and half of the second, the one for the model looked
  // up.
  list.resize(9);
  WriteFile(package.Path() / DeviceCapability::FileName, list);
  EXPECT_EQ(Lookup("Phone 7"), Category::Other);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("ends inside a record"))) << "a list cut inside a record";
  // Unlike a missing list, a damaged one counts as read, so it is not tried again for this
  // version.
  EXPECT_TRUE(Prefs().Has(DeviceCapability::DeviceCapabilityVersionKey));
}

class Ceilings : public EngineTest {
 protected:
  /// A delegate that has read its file once the network has started.
  std::unique_ptr<CeilingDataOptimizationDelegate> Started(standin::SimulatedAdNetwork& network) {
    auto delegate = std::make_unique<CeilingDataOptimizationDelegate>(network, home.Path());
    delegate->InitializeAds();
    network.Initialize({});
    EXPECT_TRUE(RunUntil([&] { return delegate->Loaded(); }));
    return delegate;
  }

  std::string Ceiling(standin::SimulatedAdNetwork& network, const std::string& unit) {
    // The parameter is sent on a later frame. Looking it up with [] creates an empty entry, so an
    // empty result means that nothing was sent.
    Frames(3);
    return network.extraParameters[unit][CeilingDataOptimizationDelegate::AdCeilingKey];
  }

  void Pay(standin::SimulatedAdNetwork& network, const std::vector<double>& revenues) {
    for (const double revenue : revenues) {
      network.Pay(sdk::NetworkFormat::Interstitial, "unit", revenue);
      // Frames after every payment let each be handled on its own and in order.
      Frames(2);
    }
  }
};

TEST_F(Ceilings, FollowTheBestRecentRevenueAndSurviveARestart) {
  standin::SimulatedAdNetwork network;
  auto delegate = Started(network);
  // No ceiling is sent before the tenth impression. From then on it follows the best revenue in
  // the history, here 0.01: 0.01 * 1400 = 14.
  Pay(network, {0.002, 0.01, 0.004, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001});
  EXPECT_EQ(Ceiling(network, "unit"), "") << "nine impressions";
  Pay(network, {0.003});
  EXPECT_EQ(Ceiling(network, "unit"), "14");
  // These are impressions 11 to 49. Every fiftieth impression gets 100000 in place of the computed
  // ceiling, and the one after it returns to the usual value.
  Pay(network, std::vector<double>(39, 0.001));
  EXPECT_EQ(Ceiling(network, "unit"), "14");
  Pay(network, {0.001});
  EXPECT_EQ(Ceiling(network, "unit"), "100000") << "the fiftieth";
  EXPECT_FALSE(FileExists(home.Path() / CeilingDataSerialization::kRelativePath)) << "within 20 s of the load";
  RunFor(21s);
  Pay(network, {0.001});
  EXPECT_EQ(Ceiling(network, "unit"), "14") << "the 51st, while 0.01 is among the latest fifty";
  ASSERT_TRUE(FileExists(home.Path() / CeilingDataSerialization::kRelativePath));

  const auto table = CeilingDataSerialization(home.Path()).DeserializeFromFile();
  ASSERT_EQ(table.size(), 1u);
  // 9 + 1 + 39 + 1 + 1 payments make 51. The history holds fifty, so only the first, 0.002, has
  // dropped out and 0.01 is now the oldest.
  EXPECT_EQ(table.at("unit").DisplayCount, 51u);
  EXPECT_EQ(table.at("unit").BidHistory.size(), 50u);
  EXPECT_EQ(table.at("unit").BidHistory.front(), 0.01) << "the oldest revenue went";

  // A second network stands for the next run. Nothing is paid on it, so its ceiling can only come
  // from the file.
  standin::SimulatedAdNetwork next;
  const auto restored = Started(next);
  EXPECT_EQ(Ceiling(next, "unit"), "14") << "sent again once the network has started";
  delegate.reset();
}

TEST_F(Ceilings, ThePaidImpressionsBeforeTheLoadAreNotCounted) {
  standin::SimulatedAdNetwork network;
  CeilingDataOptimizationDelegate delegate(network, home.Path());
  // The network is never initialised here, so the file is never read and the ten payments are
  // dropped.
  delegate.InitializeAds();
  Pay(network, std::vector<double>(10, 0.01));
  EXPECT_EQ(Ceiling(network, "unit"), "");
  EXPECT_FALSE(delegate.Loaded());
}

TEST_F(Ceilings, TheComputationKeepsToItsBounds) {
  standin::SimulatedAdNetwork network;
  CeilingDataOptimizationDelegate delegate(network, home.Path());
  // The parameters are cleared before each call so that an earlier ceiling cannot pass for a new
  // one; find, unlike [], tells a parameter that was not sent from an empty one.
  const auto ceilingOf = [&](const CeilingData& data) {
    network.extraParameters.clear();
    delegate.SetCeiling("unit", data);
    const auto unit = network.extraParameters.find("unit");
    return unit == network.extraParameters.end() ? std::optional<std::string>()
                                                 : unit->second[CeilingDataOptimizationDelegate::AdCeilingKey];
  };
  const CeilingData low{AdType::Rewarded, {0.005, 0.001}, 11};
  // The best revenue gives 0.005 * 1400 = 7, which is raised to the lower bound of 10.
  EXPECT_EQ(ceilingOf(low), "10");
  const CeilingData banner{AdType::Banner, {0.5}, 11};
  EXPECT_EQ(ceilingOf(banner), std::nullopt);
  const CeilingData few{AdType::Interstitial, {0.5}, 9};
  EXPECT_EQ(ceilingOf(few), std::nullopt);
  const CeilingData fifty{AdType::Interstitial, {0.5}, 100};
  EXPECT_EQ(ceilingOf(fifty), "100000");
  // ToNext moves a copy on to impression 101, past the special hundredth, so 0.5 * 1400 = 700
  // applies again.
  EXPECT_EQ(ceilingOf(CeilingData(fifty).ToNext()), "700");
  EXPECT_EQ(fifty.ToString(), "AdType: Interstitial, BidHistory: [0.5], DisplayCount: 100");
}

TEST_F(Ceilings, TheFileKeepsEachRevenueExactlyAndSurvivesDamage) {
  const CeilingTable table{{"abc", {AdType::Rewarded, {0.00007, 0.01}, 12}}, {"banner", {AdType::Banner, {0.5}, 3}}};
  const auto image = CeilingDataSerialization::Serialize(table);
  // One byte of version, then for each unit 12 fixed bytes, its name and 4 bytes for each revenue:
  // "abc" with two revenues and "banner" with one, 46 in all.
  EXPECT_EQ(image.size(), 1u + 12 + 3 + 8 + 12 + 6 + 4);
  // Revenues are stored as whole hundred-thousandths, so 0.00007 becomes 7. One too large for 32
  // bits is held at the maximum instead of overflowing.
  EXPECT_EQ(CeilingDataSerialization::StoredRevenue(0.00007), 7);
  EXPECT_EQ(CeilingDataSerialization::StoredRevenue(1e9), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(CeilingDataSerialization::Deserialize(image), table);

  auto cut = image;
  // Two bytes short, the last revenue of "banner" is incomplete: that entry is dropped and "abc"
  // before it is kept.
  cut.resize(image.size() - 2);
  const auto partial = CeilingDataSerialization::Deserialize(cut);
  EXPECT_EQ(partial.size(), 1u);
  // TakeErrors empties the log as it reads it, so each count of one belongs to the damage just
  // made.
  EXPECT_EQ(TakeErrors().size(), 1u) << "a file cut inside an entry";

  auto twice = image;
  // Appends a copy of the "abc" entry, which spans the 23 bytes after the version. The repeat is
  // reported and the table keeps its two units.
  twice.insert(twice.end(), image.begin() + 1, image.begin() + 1 + 12 + 3 + 8);
  EXPECT_EQ(CeilingDataSerialization::Deserialize(twice).size(), 2u);
  EXPECT_EQ(TakeErrors().size(), 1u) << "an ad unit twice";

  // No ceiling could ever be worked out for a unit of no known type, and the file would keep it for good.
  auto unknownType = image;
  // An entry begins with its ad type, and "banner" begins right behind the version byte and the 23
  // bytes of "abc".
  unknownType[1 + 12 + 3 + 8] = 7;
  EXPECT_EQ(CeilingDataSerialization::Deserialize(unknownType).size(), 1u);
  EXPECT_EQ(TakeErrors().size(), 1u) << "an unknown ad type";

  auto otherVersion = image;
  // The first byte is the version of the format; with another one, no entry is read at all.
  otherVersion[0] = 2;
  EXPECT_THAT(CeilingDataSerialization::Deserialize(otherVersion), IsEmpty());
  EXPECT_THAT(CeilingDataSerialization(home.Path()).DeserializeFromFile(), IsEmpty()) << "no file yet";
}

TEST_F(Ceilings, ADamagedFileStartsAnEmptyHistory) {
  const auto path = home.Path() / CeilingDataSerialization::kRelativePath;
  // A valid version followed by four bytes, too few for the 12 fixed bytes of an entry.
  WriteFile(path, std::vector<uint8_t>{1, 1, 9, 0, 'a'});
  standin::SimulatedAdNetwork network;
  auto delegate = Started(network);
  EXPECT_EQ(TakeErrors().size(), 1u);
  Pay(network, std::vector<double>(10, 0.02));
  // The delegate still counts as loaded after the damage and starts from nothing: ten payments of
  // 0.02 reach the minimum and give 0.02 * 1400 = 28.
  EXPECT_EQ(Ceiling(network, "unit"), "28");
}

}  // namespace
}  // namespace zedivi::ads::mediation
