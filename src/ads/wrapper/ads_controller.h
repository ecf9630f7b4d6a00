/*
 * Turns the lobby's wishes into calls on the ad services and publishes the network's start and the
 * readiness of ads. The three controllers meet over AdInitializedInfo: the first one emits it, and
 * the two readiness controllers wait for it before they subscribe to anything else. After that,
 * each keeps a loaded flag, moved by events and corrected by a poll, and combines it with the
 * internet state. T is the tag that a rewarded wish carries through to its result.
 */
#pragma once

#include "ads/contracts/banner_service.h"
#include "ads/contracts/interstitial_service.h"
#include "ads/contracts/rewarded_service.h"
#include "ads/mediation/mediation_config.h"
#include "ads/wrapper/result_streams.h"
#include "ads/wrapper/wrapper_contracts.h"
#include "engine/di/container.h"
#include "foundation/diagnostics/application_observer.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "sdk/attribution.h"
#include "sdk/kits.h"
#include "web/internet_available.h"

// The layer between the lobby and the ad services: it forwards the lobby's wishes and loading permissions to the
// services, starts the network, and says when it has started and whether an ad is ready.

namespace zedivi::ads::wrapper {

inline constexpr char kInitAdsMoment[] = "Ads_InitAds";

/// The lobby's ads: the start, the banner, and every show wish, forwarded at once.
template <class T>
class TaveloPackageAdsController final : public AbstractController, public Implements<IObservable<AdInitializedInfo>> {
 public:
  rx_detail::Source Untyped() const override { return adInitializedInfoSubject_.Untyped(); }

  // The banner is hidden first, so that it does not stay on the screen after its controller is
  // gone.
  void Dispose() override {
    if (bannerService_) bannerService_->HideImmediate();
    adInitializedInfoSubject_.Dispose();
    AbstractController::Dispose();
  }

 private:
  void InitializeController() override {
    bannerFetchingIsAllowedProperty_->Subscribe(*this, [this](const BannerFetchingIsAllowed& allowed) {
      // Runs on each change of the permission, ahead of Enable, so the service knows the size by
      // the time loading is allowed.
      bannerService_->DefineSize(banner::Size::Banner320X50);
      bannerService_->Enable(allowed.Value);
    });
    interstitialFetchingIsAllowedProperty_->Subscribe(
        *this, [this](const InterstitialFetchingIsAllowed& allowed) { interstitialService_->Enable(allowed.Value); });
    rewardedFetchingIsAllowedProperty_->Subscribe(
        *this, [this](const RewardedFetchingIsAllowed& allowed) { rewardedService_->Enable(allowed.Value); });
    wantToInitializeAdInfoStream_->Subscribe(*this, [this](WantToInitializeAdInfo) { StartAds(); });
    adInitializedStream_->Subscribe(*this, [this](Unit) {
      ApplicationObserver::EndMoment(kInitAdsMoment);
      // Enables rewarded videos without a look at their permission property, whose later changes
      // still apply. It comes before OnNext because that event makes the readiness controller
      // start asking about rewarded videos.
      rewardedService_->Enable(true);
      adInitializedInfoSubject_.OnNext({});
    });
    // The return value is dropped on purpose: AdInterstitialResultStream listens to the same wish
    // and reports how the show ended.
    wantToShowInterstitialStream_->Subscribe(*this, [this](Unit) {
      ApplicationObserver::LogBreadcrumb("Ads : Interstitial show");
      (void)interstitialService_->Show("");
    });
    bannerVisibilityStream_->Subscribe(*this, [this](bool visible) {
      if (!visible) {
        ApplicationObserver::LogBreadcrumb("Ads : Banner hide");
        bannerService_->Hide();
      } else {
        ApplicationObserver::LogBreadcrumb("Ads : Banner show");
        bannerService_->Show(banner::Position::Bottom, std::nullopt);
      }
    });
    // The tag is not passed to the service. AdRewardedResultStream hears the same wish and joins
    // the tag to the outcome.
    wantToShowRewardedStream_->Subscribe(*this, [this](const T&) {
      ApplicationObserver::LogBreadcrumb("Ads : Rewarded show");
      rewardedService_->Show("", rewarded::Reward{0, {}});
    });
  }

  void StartAds() {
    // A wish that comes after the start is answered at once, with no second start and no new
    // moment.
    if (config_->Network().IsInitialized()) {
      adInitializedInfoSubject_.OnNext({});
      return;
    }
    // The user id is handed over before InitializeAds, so that it is in place when the network
    // starts.
    adInitializationService_->SetUserId(sdk::Kit<sdk::IAttribution>().DeviceId());
    bannerService_->DefineSize(banner::Size::Banner320X50);
    // Opened before the start is requested and ended by the adInitializedStream_ handler, so it
    // spans the time until the network reports back.
    ApplicationObserver::StartMoment(kInitAdsMoment, {}, true);
    adInitializationService_->InitializeAds(false);
  }

  Inject<IWantToInitializeAdsStream> wantToInitializeAdInfoStream_;
  Inject<IWantToShowInterstitialStream> wantToShowInterstitialStream_;
  Inject<IWantToShowRewardedStream<T>> wantToShowRewardedStream_;
  Inject<IBannerVisibilityStream> bannerVisibilityStream_;
  Inject<initialization::IAdInitializationService> adInitializationService_;
  Inject<initialization::IAdInitializedStream> adInitializedStream_;
  Inject<interstitial::IInterstitialService> interstitialService_;
  InjectOptional<banner::IBannerService> bannerService_;
  Inject<rewarded::IRewardedService> rewardedService_;
  Inject<Property<BannerFetchingIsAllowed>> bannerFetchingIsAllowedProperty_;
  Inject<Property<InterstitialFetchingIsAllowed>> interstitialFetchingIsAllowedProperty_;
  Inject<Property<RewardedFetchingIsAllowed>> rewardedFetchingIsAllowedProperty_;
  Inject<mediation::AppLovinConfig> config_;
  Subject<AdInitializedInfo> adInitializedInfoSubject_;
};

// Used by both readiness controllers: a change that no event reports is noticed at the next poll,
// about 2 s later at most.
inline constexpr Seconds kReadinessPoll{2};

/// Whether a rewarded video is loaded and the device online. Changes only.
template <class T>
class IsRewardedVideoReadyController final
    : public AbstractController,
      public Implements<IAdIsRewardedVideoReadyController, IAdIsRewardedVideoReadyStream> {
 public:
  const Property<bool>& IsRewardedVideoReady() const override { return isRewardedVideoReady_; }
  rx_detail::Source Untyped() const override { return isRewardedVideoReady_.Untyped(); }

 private:
  void InitializeController() override {
    // StartAds may emit the event again on a repeated wish. First() keeps Start to a single run;
    // without it, each repeat would add another set of subscriptions and another timer.
    adInitializedStream_->First().Subscribe(*this, [this](AdInitializedInfo) { Start(); });
  }

  void Start() {
    // A video may have been fetched before the subscription below exists, and its event would then
    // be missed, so the service is asked directly.
    if (rewardedService_->IsReady()) Fetched(true);
    adRewardedFetchedStream_->Subscribe(*this, [this](const rewarded::AdRewardedInfo&) { Fetched(true); });
    internetAvailableController_->InternetAvailable().Subscribe(*this, [this](bool) { Update(); });
    // Readiness drops with the wish itself, so a second wish is not invited while the first is
    // being served. If the service still has a video, the next poll finds true against the stored
    // false and restores it.
    wantToShowRewardedStream_->Subscribe(*this, [this](const T&) { Fetched(false); });
    rx::Timer(Seconds(0), kReadinessPoll).Subscribe(*this, [this](int64_t) {
      const bool was = std::exchange(isFetched_, rewardedService_->IsReady());
      if (was != isFetched_) Update();
    });
  }
  void Fetched(bool fetched) {
    isFetched_ = fetched;
    Update();
  }
  void Update() {
    // The loaded flag is kept apart from the connection. A loaded video gives false while offline,
    // and true again once the connection returns, with no new fetch needed.
    isRewardedVideoReady_.SetValue(internetAvailableController_->InternetAvailable().Value() && isFetched_);
  }

  Inject<rewarded::IAdRewardedFetchedStream> adRewardedFetchedStream_;
  Inject<IWantToShowRewardedStream<T>> wantToShowRewardedStream_;
  Inject<web::IInternetAvailableController> internetAvailableController_;
  Inject<IObservable<AdInitializedInfo>> adInitializedStream_;
  Inject<rewarded::IAdRewardedService> rewardedService_;
  Property<bool> isRewardedVideoReady_{false};
  bool isFetched_ = false;
};

/// Whether an interstitial is loaded and the device online. Every update is told, changed or not.
class IsInterstitialReadyController final
    : public AbstractController,
      public Implements<IAdIsInterstitialReadyStream, IAdIsInterstitialReadyController> {
 public:
  const Property<bool>& IsInterstitialReady() const override { return isInterstitialReady_; }
  rx_detail::Source Untyped() const override { return isInterstitialReady_.Untyped(); }

 private:
  void InitializeController() override;
  void Start();
  void Cached(bool cached);
  void Update();

  // The poll asks the settings' object about the interstitial unit in use, where the rewarded
  // controller asks its service.
  Inject<mediation::AppLovinConfig> config_;
  Inject<interstitial::IAdInterstitialCachedStream> adInterstitialCachedStream_;
  Inject<IWantToShowInterstitialStream> wantToShowInterstitialStream_;
  Inject<web::IInternetAvailableController> internetAvailableController_;
  Inject<IObservable<AdInitializedInfo>> adInitializedStream_;
  Property<bool> isInterstitialReady_{false};
  bool isCached_ = false;
};

/// The wrapper in the lobby's container. The game binds the wishes and the loading permissions itself.
template <class T>
struct TaveloPackageAdsInstaller {
  // T must be the tag type of the wish stream that the game binds, since the ads controller, the
  // rewarded readiness and the rewarded result each inject IWantToShowRewardedStream<T>.
  static void InstallBindings(Container& container) {
    BindController<TaveloPackageAdsController<T>>(container);
    BindController<IsRewardedVideoReadyController<T>>(container);
    BindController<IsInterstitialReadyController>(container);
    BindStream<AdRewardedResultStream<T>>(container);
    BindStream<AdInterstitialResultStream>(container);
    container.Bind<AdHelper>().WithoutSelf();
  }
};

}  // namespace zedivi::ads::wrapper
