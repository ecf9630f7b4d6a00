/*
 * Drives one banner on the AppLovin network from the latest request, and reports banners that have
 * loaded. Requests, the network's start and the size are combined, and Handle folds them over the
 * previous BannerResponse, so that a banner already made gets calls only for what changed. The
 * loaded stream registers a network listener while it is subscribed to, and asks the controller
 * for the size to build the banner's data. The controller in turn listens to loaded banners to
 * switch their auto refresh.
 */
#include "ads/mediation/banner_adapter.h"

#include <stdexcept>
#include <tuple>

#include "ads/mediation/debug_extensions.h"

#include "engine/core/hand_over.h"
#include "engine/core/log.h"
#include "sdk/device.h"
#include "sdk/kits.h"

namespace zedivi::ads::mediation {

// A size not listed throws. Thrown inside Handle, the error ends the response stream and arrives
// at the logging callback in InitializeController.
BannerFormat AppLovinBannerController::ConvertEnum(banner::Size size) {
  switch (size) {
    case banner::Size::BannerAuto:
    case banner::Size::BannerAdaptive: return BannerFormat::None;
    case banner::Size::Banner320X50: return BannerFormat::Format320X50;
    case banner::Size::Banner728X90: return BannerFormat::Format728X90;
    default: throw std::out_of_range("position");
  }
}

// An unknown position falls back to the bottom centre, where the overload for sizes throws.
sdk::BannerPosition AppLovinBannerController::ConvertEnum(banner::Position position) {
  switch (position) {
    case banner::Position::BottomLeft: return sdk::BannerPosition::BottomLeft;
    case banner::Position::BottomRight: return sdk::BannerPosition::BottomRight;
    case banner::Position::Top: return sdk::BannerPosition::TopCenter;
    case banner::Position::TopLeft: return sdk::BannerPosition::TopLeft;
    case banner::Position::TopRight: return sdk::BannerPosition::TopRight;
    case banner::Position::Bottom:
    default: return sdk::BannerPosition::BottomCenter;
  }
}

// The notification runs Handle again with the last request, but a banner already made keeps its
// size.
void AppLovinBannerController::SetSize(banner::Size size) {
  size_ = size;
  bannerSize_.SetAndNotify(size);
}

void AppLovinBannerController::Show(banner::Position position, std::optional<banner::Color> backgroundColor) {
  showBannerStream_.OnNext({position, backgroundColor, true});
}

void AppLovinBannerController::InitializeController() {
  // Fires on either side: a switch set before any banner has loaded takes effect at the load, and
  // each later load applies the current switch again.
  autoRefreshEnabledStream_
      .CombineLatest(*bannerLoadedStream_,
                     [](bool enabled, const banner::AdBannerInfo& info) { return std::pair(enabled, info.AdUnit); })
      .Subscribe(*this, [this](const std::pair<bool, std::string>& refresh) {
        const auto& [enabled, adUnit] = refresh;
        if (adUnit.empty()) return;
        enabled ? config_->StartBannerAutoRefresh(adUnit) : config_->StopBannerAutoRefresh(adUnit);
      });
  // Leading hides are skipped, so they do not make a banner just to hide it. Immediate hides are
  // merged in after the skip and after the hop to the main thread, so they pass even as the first
  // request.
  const auto requests = showBannerStream_.ObserveOnMain()
                            .SkipWhile([](const BannerRequest& request) { return !request.Visible; })
                            .Merge(immediateHideBannerStream_);
  const auto started = Observable<AppLovinConfig*>(*initializedStream_).DelayFrames(1);
  // Until the network has started only the latest request is kept: Top and then Bottom make one
  // banner, at Bottom.
  const auto responses =
      rx::CombineLatest([](const BannerRequest& request, AppLovinConfig* config,
                           banner::Size size) { return std::tuple(request, config, size); },
                        requests, started, bannerSize_)
          .Scan(BannerResponse(), [](const BannerResponse& response,
                                     const std::tuple<BannerRequest, AppLovinConfig*, banner::Size>& next) {
            const auto& [request, config, size] = next;
            return Handle(response, request, size, *config);
          });
  ObservableDebugExtensions::Debug<AppLovinBannerController>(responses).Subscribe(
      *this, [this](const BannerResponse& response) { response_ = response; },
      [](std::exception_ptr error) { LogException(error); });
}

// Works on its own copy of the response and returns the state for the next call. A recorded
// position or colour must change only along with the network call that applies it, or later
// comparisons will miss a difference.
AppLovinBannerController::BannerResponse AppLovinBannerController::Handle(BannerResponse response,
                                                                          const BannerRequest& request,
                                                                          banner::Size size, AppLovinConfig& config) {
  if (!response.HasValue) response = BannerResponse(false, request);
  const bool created = !response.Loaded;
  // Only the banner's making reads the size, and a size that the network cannot make ends the requests there, before
  // any call to the network.
  if (created) {
    const BannerFormat format = ConvertEnum(size);
    config.LoadBanner(ConvertEnum(request.Position), format);
  }
  if (!request.Visible) {
    // A banner just made is hidden explicitly; one already hidden gets no second call. For a
    // banner made earlier the response keeps its old position and colour, since a hide sends
    // neither.
    if (response.Visible || created) config.HideBanner();
    return {true, false, response};
  }
  // A request without a colour leaves the former one in place. On the first pass the response
  // stems from this same request, so comparing the colours is not enough and created forces the
  // call.
  if (request.BackgroundColor && (created || response.BackgroundColor != request.BackgroundColor)) {
    config.SetBannerBackgroundColor(*request.BackgroundColor);
    response.BackgroundColor = request.BackgroundColor;
  }
  if (created) {
    config.ShowBanner();
  } else {
    // The move comes before the show, so a hidden banner does not reappear at its old place: shown
    // at Top, hidden, then asked for at Bottom, it gets the new position first and ShowBanner
    // after.
    if (request.Position != response.Position) {
      config.UpdateBannerPosition(ConvertEnum(request.Position));
      response.Position = request.Position;
    }
    if (!response.Visible) config.ShowBanner();
  }
  return {true, true, response};
}

namespace {

// Stays registered for as long as it lives. The destructor leaves the network first, so no new ad
// is announced to it while life is being ended.
struct LoadedListener final : sdk::IAdNetworkListener {
  LoadedListener(sdk::IAdNetwork& network, AppLovinBannerController& controller, float dpi,
                 Observer<banner::AdBannerInfo> observer)
      : network(network), controller(controller), dpi(dpi), observer(std::move(observer)) {
    network.AddListener(*this);
  }
  ~LoadedListener() override {
    network.RemoveListener(*this);
    life.End();
  }

  void OnLoaded(sdk::NetworkFormat format, const sdk::NetworkAd& ad) override {
    if (format != sdk::NetworkFormat::Banner) return;
    // The info is built in the capture, during the network's call, so the lambda handed over keeps
    // no reference to ad.
    handOver.Send([this, info = AppLovinConverter::CreateAdBannerInfo(ad.adUnit, ad, controller.GetSize(), dpi,
                                                                      network)] { observer.OnNext(info); });
  }

  sdk::IAdNetwork& network;
  AppLovinBannerController& controller;
  float dpi;
  Observer<banner::AdBannerInfo> observer;
  // Declared before handOver, which is constructed from it: members are initialised in the order
  // of declaration.
  Lifetime life;
  HandOver handOver{life};
};

}  // namespace

void AppLovinBannerLoadedStream::MyInitialize() {
  sdk::IAdNetwork& network = config_->Network();
  AppLovinBannerController& controller = *bannerController_;
  // The function given to Create runs on subscription, not here, and Share lets further
  // subscribers use the same listener.
  stream_ = ObservableDebugExtensions::Debug<AppLovinBannerLoadedStream>(
                rx::Create<banner::AdBannerInfo>([&network, &controller](Observer<banner::AdBannerInfo> observer) {
                  const float dpi = sdk::Kit<sdk::IDeviceHardware>().Dpi();
                  auto listener = std::make_shared<LoadedListener>(network, controller, dpi, observer);
                  // Once this function returns, the closure holds the last owner of the listener.
                  // The reset destroys it when the subscription's life ends, which takes it off
                  // the network.
                  observer.Life().Hold(Subscription([listener]() mutable { listener.reset(); }));
                }))
                .Share();
}

}  // namespace zedivi::ads::mediation
