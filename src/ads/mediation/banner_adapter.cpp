#include "ads/mediation/banner_adapter.h"

#include <stdexcept>

#include "engine/core/hand_over.h"
#include "engine/core/log.h"
#include "sdk/device.h"
#include "sdk/kits.h"

namespace zedivi::ads::mediation {

BannerFormat AppLovinBannerController::ConvertEnum(banner::Size size) {
  switch (size) {
    case banner::Size::BannerAuto:
    case banner::Size::BannerAdaptive: return BannerFormat::None;
    case banner::Size::Banner320X50: return BannerFormat::Format320X50;
    case banner::Size::Banner728X90: return BannerFormat::Format728X90;
    default: throw std::out_of_range("position");
  }
}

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

void AppLovinBannerController::SetSize(banner::Size size) {
  size_ = size;
  bannerSize_.SetAndNotify(size);
}

void AppLovinBannerController::Show(banner::Position position, std::optional<banner::Color> backgroundColor) {
  showBannerStream_.OnNext({position, backgroundColor, true});
}

void AppLovinBannerController::InitializeController() {
  autoRefreshEnabledStream_
      .CombineLatest(*bannerLoadedStream_,
                     [](bool enabled, const banner::AdBannerInfo& info) { return std::pair(enabled, info.AdUnit); })
      .Subscribe(*this, [this](const std::pair<bool, std::string>& refresh) {
        const auto& [enabled, adUnit] = refresh;
        if (adUnit.empty()) return;
        enabled ? config_->StartBannerAutoRefresh(adUnit) : config_->StopBannerAutoRefresh(adUnit);
      });
  const auto requests = showBannerStream_.ObserveOnMain()
                            .SkipWhile([](const BannerRequest& request) { return !request.Visible; })
                            .Merge(immediateHideBannerStream_);
  const auto started = Observable<Unit>(*initialized_).DelayFrames(1);
  rx::CombineLatest(
      [this](const BannerRequest& request, Unit, banner::Size size) {
        // A size that the network cannot make ends the requests, but only while it would make the banner: once made,
        // the banner keeps its size whatever the size becomes.
        if (!response_.Loaded) ConvertEnum(size);
        return std::pair(request, size);
      },
      requests, started, bannerSize_)
      .Subscribe(
          *this, [this](const std::pair<BannerRequest, banner::Size>& next) { Handle(next.first, next.second); },
          [](std::exception_ptr error) { LogException(error); });
}

void AppLovinBannerController::Handle(const BannerRequest& request, banner::Size size) {
  if (!response_.HasValue) response_ = {true, false, request.Position, request.BackgroundColor, request.Visible};
  const bool created = !response_.Loaded;
  if (created) config_->LoadBanner(ConvertEnum(request.Position), ConvertEnum(size));
  if (request.Visible) {
    if (request.BackgroundColor && (created || response_.BackgroundColor != request.BackgroundColor)) {
      config_->SetBannerBackgroundColor(*request.BackgroundColor);
      response_.BackgroundColor = request.BackgroundColor;
    }
    if (created) {
      config_->ShowBanner();
    } else {
      if (request.Position != response_.Position) {
        config_->UpdateBannerPosition(ConvertEnum(request.Position));
        response_.Position = request.Position;
      }
      if (!response_.Visible) config_->ShowBanner();
    }
    response_.Visible = true;
  } else {
    if (response_.Visible || created) config_->HideBanner();
    response_.Visible = false;
  }
  response_.Loaded = true;
}

namespace {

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

  void OnLoaded(sdk::NetworkFormat format, const sdk::NetworkAd& ad,
                const std::optional<sdk::NetworkWaterfall>& waterfall) override {
    if (format != sdk::NetworkFormat::Banner) return;
    handOver.Send([this, info = AppLovinConverter::CreateAdBannerInfo(ad.adUnit, ad, waterfall, controller.GetSize(),
                                                                      dpi, network)] { observer.OnNext(info); });
  }

  sdk::IAdNetwork& network;
  AppLovinBannerController& controller;
  float dpi;
  Observer<banner::AdBannerInfo> observer;
  Lifetime life;
  HandOver handOver{life};
};

}  // namespace

void AppLovinBannerLoadedStream::MyInitialize() {
  sdk::IAdNetwork& network = config_->Network();
  AppLovinBannerController& controller = *bannerController_;
  stream_ = rx::Create<banner::AdBannerInfo>([&network, &controller](Observer<banner::AdBannerInfo> observer) {
              const float dpi = sdk::Kit<sdk::IDeviceHardware>().Dpi();
              auto listener = std::make_shared<LoadedListener>(network, controller, dpi, observer);
              observer.Life().Hold(Subscription([listener]() mutable { listener.reset(); }));
            }).Share();
}

}  // namespace zedivi::ads::mediation
