/*
 * Starts crash reporting on request and passes each ad impression on to the services that count
 * revenue. The first controller listens for a request, checks the push kit's dependencies and
 * publishes the outcome, whether good or bad. The second sends an impression to the attribution
 * kit, then to the event logger and, once the push kit is ready, there too. The two controllers
 * share no state and are bound by separate installers.
 */
#include "analytics/kits/monitoring.h"

#include "analytics/ad_impression.h"
#include "analytics/event_logger.h"
#include "analytics/kits/push_handler.h"
#include "engine/core/log.h"
#include "engine/rx/subject.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "sdk/attribution.h"
#include "sdk/kits.h"
#include "sdk/push.h"

namespace zedivi::analytics {
namespace {

// The controller is itself the stream of outcomes: others subscribe to it, and it hands them its
// subject's source.
class FirebaseCrashlyticsController final : public AbstractController,
                                            public Implements<IObservable<FirebaseCrashlyticsInitializedInfo>> {
  using Outcomes = ReplaySubject<FirebaseCrashlyticsInitializedInfo>;

  rx_detail::Source Untyped() const override { return firebaseCrashlyticsInitializedSubject_.Untyped(); }

  void InitializeController() override {
    // Each request runs a check of its own, so repeated requests publish repeated outcomes.
    wantToInitializeCrashlyticsStream_->Subscribe(*this, [this] { Check().Forget(*this); });
  }

  Task<> Check() {
    auto& kit = sdk::Kit<sdk::IPushSuite>();
    const bool available = co_await kit.CheckDependencies(false) == sdk::DependencyStatus::Available;
    available ? kit.StartCrashReporting(kDebugBuild) : LogError("Firebase not initialize correctly");
    // Published on failure too, so that a listener waiting for the outcome is not left waiting. It
    // comes after the start call, so whoever receives true can count on that call having been
    // made.
    firebaseCrashlyticsInitializedSubject_.OnNext({available});
  }

  Inject<IObservable<WantToInitializeFirebaseCrashlytics>> wantToInitializeCrashlyticsStream_;
  // Replays earlier outcomes, so a listener that subscribes after the check has finished still
  // learns its result.
  Outcomes firebaseCrashlyticsInitializedSubject_{Outcomes::kAll};
};

class ILRDTagController final : public AbstractController {
  using Impression = analytics::AppLovinRevenueInfo;

  void InitializeController() override {
    adImpressionStream_->Subscribe(*this, &TrackAdRevenue);
    adImpressionStream_->Subscribe(*this, [this](const Impression& ad) { LogAdImpression(ad); });
  }

  static void TrackAdRevenue(const Impression& ad) {
    // A standard exception from the kit ends here as a log line with the impression's data, and
    // does not travel back into the stream that delivered it.
    try {
      sdk::Kit<sdk::IAttribution>().TrackAdRevenue(
          {"applovin_max_sdk", {ad.Revenue, "USD"}, ad.NetworkName, ad.AdUnit, ad.Placement});
    } catch (const std::exception& failure) {
      LogError("[Adjust] Wrong impression info data: {}: {}", ad.ToString(), failure.what());
    }
  }

  void LogAdImpression(const Impression& ad) const {
    // Comes before the readiness test, so the logger gets the impression whatever the state of the
    // push kit.
    eventLogger_->AdvertisementRevenueEvent(ad.AdUnit, ad.AdFormat(), ad.Revenue, ad.Precision, ad.Placement,
                                            ad.NetworkName, ad.NetworkPlacement, ad.CreativeIdentifier);
    // An impression that arrives before the push kit is ready is not queued for it, unlike the
    // milestones, which a later call can still send.
    if (!FirebaseHandlerScript::IsFirebaseInit()) return;
    sdk::Kit<sdk::IPushSuite>().LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                           {"ad_source", ad.NetworkName},
                                                           {"ad_unit_name", ad.AdUnit},
                                                           {"ad_format", ad.AdFormat()},
                                                           {"value", ad.Revenue},
                                                           {"currency", "USD"},
                                                           {"precision", ad.Precision}});
  }

  Inject<analytics::IAppLovinAdImpressionStream> adImpressionStream_;
  Inject<IEventLogger> eventLogger_;
};

}  // namespace

// The controllers are local to this file, so other code can bind them only through these
// installers.
void FirebaseCrashlyticsInstaller::InstallBindings(Container& container) {
  BindController<FirebaseCrashlyticsController>(container);
}

void FirebaseTagInstallerSO::InstallBindings(Container& container) { BindController<ILRDTagController>(container); }

}  // namespace zedivi::analytics
