/*
 * Checks attribution, remote configuration, crash reporting and ad revenue reporting against
 * simulated kits, and remote configuration once more without them. Tests on the Kits fixture have
 * the simulations installed first, then either load a scene or bind installers into a Container of
 * their own, start it and push requests through a Subject. Outcomes are read from what the
 * simulations recorded, from observables and from the log. The work takes frames or time, so
 * Frames or RunFor has to come between a request and the check of its result.
 */
#include "analytics/ad_impression.h"
#include "analytics/event_logger.h"
#include "analytics/kits/attribution.h"
#include "analytics/kits/monitoring.h"
#include "analytics/kits/remote_config.h"
#include "app/project_installers.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/streams.h"
#include "sdk/attribution.h"
#include "standin/kits/simulated_kits.h"
#include "support/engine_test.h"

namespace zedivi::analytics {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Kits : EngineTest {
  Kits() {
    kits.Install();
    Scenes().Project().BindInstance(MainConfig());
  }

  // As a member of the derived fixture it is built after the EngineTest base and destroyed before
  // it.
  standin::SimulatedKits kits;
};

TEST_F(Kits, AttributionStartsAfterTheFirstFrameAndSendsEachMilestoneOnce) {
  // This is the same object that the fixture bound into the project, so the keys have to be set
  // before the scene loads.
  auto& config = MainConfig();
  config.SetString("Adjust_App_Secret_Long4_Android", "44");
  config.SetString("adjust_event_First_Load_Android", "load");
  config.SetString("Adjust_Level_1game_Android", "one");
  config.SetString("Adjust_Level_5games_Android", "five");
  config.SetString("Adjust_Level_10games_Android", "ten");
  config.SetString("Adjust_Coins_Event_Android", "coins");
  Node& root = LoadScene([](Node& root) {
    // startManually keeps its default here, which has to be true for the start expected below: the
    // next test shows that false prevents it.
    root.AddChild("Adjust").Add<sdk::AttributionObject>();
    BindController<AdjustInitializationController>(root.Context());
    root.Context().Bind<AdjustTackEventsService>();
  });
  // Loading the scene alone must not start the kit; the start comes during the frames that follow.
  EXPECT_THAT(kits.attribution->starts, testing::IsEmpty());
  Frames(2);
  // Seven games pass the marks for 1 and 5 and send "one" and "five". The call with 10 then adds
  // only "ten", because the earlier marks are not sent again.
  SendUserStatsToAdjustScript::SendAchievements(7, config);
  SendUserStatsToAdjustScript::SendAchievements(10, config);
  root.Context().Resolve<IAdjustTrackEventsService>().TrackEventCoins(
      {.localizedPrice = 4.99, .isoCurrencyCode = "EUR"});

  EXPECT_EQ(kits.attribution->starts.at(0).appSecret[4], 44);
  EXPECT_THAT(kits.attribution->events, ElementsAre("load", "one", "five", "ten", "coins"));
  // 4.99 rounded to single precision is 4.989999771118164, so the expected amount includes that
  // loss and is compared exactly.
  EXPECT_EQ(kits.attribution->revenues.at(0).amount, 4.989999771118164);
}

TEST_F(Kits, TheAttributionKitStartsOnlyWithOneObjectSetToWaitAndKeepsItAcrossLoads) {
  // Each entry makes one attribution object and gives its startManually value, so an empty list
  // loads a scene without any.
  const auto load = [&](std::vector<bool> objects) {
    LoadScene([&](Node& root) {
      for (const bool startManually : objects)
        root.AddChild("Adjust").Add<sdk::AttributionObject>().startManually = startManually;
      BindController<AdjustInitializationController>(root.Context());
    });
    Frames(2);
  };
  load({});
  load({false});
  load({true, true});
  EXPECT_THAT(kits.attribution->starts, testing::IsEmpty());
  // The errors follow the order of the loads: no object, one object not set to wait, then two
  // objects.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set to wait for a manual start"),
                                        HasSubstr("set to wait for a manual start"), HasSubstr("Only one object")));

  load({true});
  // The node's address is taken before the second load so that the check below can tell the kept
  // object from a replacement.
  auto* kept = &Scenes().PersistentRoot().GetAllInChildren<sdk::AttributionObject>().at(0)->GetNode();
  // The loading scene again, after a change of language: its new object goes, the kit starts again.
  load({true});
  EXPECT_EQ(kits.attribution->starts.size(), 2u);
  EXPECT_EQ(Scenes().Root()->GetAllInChildren<sdk::AttributionObject>().size(), 0u);
  EXPECT_EQ(&Scenes().PersistentRoot().GetAllInChildren<sdk::AttributionObject>().at(0)->GetNode(), kept);
  EXPECT_TRUE(WasLogged("Adjust: only one object of the attribution kit may exist"));
}

struct Defaults : Implements<IRemoteConfigDefaultValuesService> {
  // The remote side gives 2 for "a" and "b", so a reading of 1 shows that the default was used.
  // "c" exists only here.
  std::map<std::string, std::string> DefaultsValues() const override { return {{"a", "1"}, {"b", "1"}, {"c", "3"}}; }
};
using Starts = Subject<WantToInitializeFirebaseRemoteConfigInfo>;

TEST_F(Kits, RemoteValuesServeOnlyTheirVersionsAndASlowFetchDoesNotBlock) {
  Container container;
  container.Bind<Defaults>();
  container.Bind<Starts>().As<IObservable<WantToInitializeFirebaseRemoteConfigInfo>>();
  FirebaseRemoteConfigInstaller::InstallBindings(container);
  container.Start();
  auto& values = container.Resolve<IConfigValuesService>();
  int completions = 0;
  container.Resolve<IObservable<FirebaseRemoteConfigInitializedInfo>>().Subscribe(owner, [&] { ++completions; });
  // Runs one start request for 3.1 seconds. A fetch of 1 second ends within that time, while one
  // of 60 seconds is still pending when the checks run.
  const auto startUp = [&](std::string target, Seconds fetchTime) {
    kits.remoteConfig->remote = {{"a", "2"}, {"b", "2"}, {"target_application_version", std::move(target)}};
    kits.remoteConfig->fetchTime = fetchTime;
    container.Resolve<Starts>().OnNext({});
    RunFor(3100ms);
  };

  // With target 1.0 the remote 2 is not served, so "a" reads its default 1 and an unknown key
  // throws.
  startUp("1.0", 1s);
  EXPECT_EQ(values.GetIntValue("a"), 1);
  EXPECT_THROW(values.GetStringValue("absent"), std::out_of_range);
  startUp("99.0", 1s);
  EXPECT_EQ(values.GetIntValue("a"), 1) << "a value stays as first read";
  // The kept reading belongs to the getter: "a" was read as an int before, but never as a long, so
  // this one sees the remote 2.
  EXPECT_EQ(values.GetLongValue("a"), 2);
  // A key that neither the remote nor the defaults hold reads as the remote's empty value, as on the device.
  EXPECT_EQ(values.GetIntValue("c"), 3) << "a key that only the defaults hold reads its default";
  EXPECT_EQ(values.GetIntValue("absent"), 0);
  EXPECT_EQ(values.GetLongValue("absent"), 0);
  EXPECT_EQ(values.GetDoubleValue("absent"), 0);
  EXPECT_EQ(values.GetStringValue("absent"), "");
  EXPECT_FALSE(values.GetBoolValue("absent"));
  startUp("0.1", 60s);
  // "b" is read here for the first time, so its 2 comes from remote values already in use and not
  // from a kept reading. The pending fetch has not displaced them.
  EXPECT_EQ(values.GetDoubleValue("b"), 2);
  // One completion for each request, including the one whose fetch was still running.
  EXPECT_EQ(completions, 3);
}

using DesktopKits = EngineTest;

// This fixture is the bare EngineTest with no simulations installed, yet the request must still be
// answered so that whoever waits for it can go on.
TEST_F(DesktopKits, RemoteValuesAreTheDefaultsAndTheStartStillCompletes) {
  Container container;
  container.Bind<Defaults>();
  container.Bind<Starts>().As<IObservable<WantToInitializeFirebaseRemoteConfigInfo>>();
  FirebaseRemoteConfigInstaller::InstallBindings(container);
  container.Start();
  int completions = 0;
  container.Resolve<IObservable<FirebaseRemoteConfigInitializedInfo>>().Subscribe(owner, [&] { ++completions; });
  container.Resolve<Starts>().OnNext({});
  RunFor(1s);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(WasLogged("Remote configuration is not available"));
  EXPECT_EQ(container.Resolve<IConfigValuesService>().GetIntValue("b"), 1);
}

TEST_F(Kits, CrashReportingAnswersEachRequestAndReplaysThem) {
  using Starts = Subject<WantToInitializeFirebaseCrashlytics>;
  Container container;
  container.Bind<Starts>().As<IObservable<WantToInitializeFirebaseCrashlytics>>();
  FirebaseCrashlyticsInstaller::InstallBindings(container);
  container.Start();
  // The failure comes first, to show that it does not keep the later request from succeeding.
  // Frames lets each request be answered before the status changes.
  for (const auto status : {sdk::DependencyStatus::Unavailable, sdk::DependencyStatus::Available}) {
    kits.push->status = status;
    container.Resolve<Starts>().OnNext({});
    Frames(2);
  }
  std::vector<bool> outcomes;
  // Subscribing only after both requests is deliberate: the outcomes can arrive only if the
  // observable replays them in order.
  container.Resolve<IObservable<FirebaseCrashlyticsInitializedInfo>>().Subscribe(
      owner, [&](FirebaseCrashlyticsInitializedInfo info) { outcomes.push_back(info.Success); });
  EXPECT_THAT(outcomes, ElementsAre(false, true));
  EXPECT_THAT(TakeErrors(), ElementsAre("Firebase not initialize correctly"));
}

TEST_F(Kits, ARefusedImpressionDoesNotStopTheNext) {
  using Impressions = SubjectStream<analytics::AppLovinRevenueInfo, analytics::IAppLovinAdImpressionStream>;
  Container container;
  container.Bind<Impressions>();
  app::ProjectMiscInstaller{}.InstallBindings(container);
  FirebaseTagInstallerSO::InstallBindings(container);
  container.Start();
  for (const bool refused : {true, false}) {
    kits.attribution->refusesAdRevenue = refused;
    // Placement and the other fields left out here appear as empty text in the expected error.
    container.Resolve<Impressions>().OnNext({.AdUnit = "strip",
                                             .AdType = analytics::impression::AdType::Banner,
                                             .NetworkName = "net",
                                             .Revenue = 0.002,
                                             .Precision = "exact"});
  }
  // The impression's text form names its format, not its number.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::StartsWith(
                  "[Adjust] Wrong impression info data: AdUnit: strip, AdFormat: banner,NetworkName: net, "
                  "NetworkPlacement: , Placement: , CreativeIdentifier: , Revenue: 0.002, Precision: exact")));
  // The single revenue is from the second pass, since the first was refused and logged.
  EXPECT_EQ(kits.attribution->revenues.size(), 1u);
  EXPECT_THAT(kits.push->events, testing::IsEmpty()) << "the push kit is not ready";
}

}  // namespace
}  // namespace zedivi::analytics
