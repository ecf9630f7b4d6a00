#pragma once

#include <atomic>
#include <optional>

#include "ads/contracts/network_services.h"
#include "ads/mediation/event_streams.h"
#include "ads/mediation/initialization.h"
#include "ads/mediation/mediation_config.h"
#include "engine/di/inject.h"
#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"

namespace zedivi::ads::mediation {

/// Turns the banner's shows and hides into the network's calls for the banner unit: the banner is made at the first
/// request handled once the network has started, with the size of that moment, and is then only shown, hidden,
/// recoloured and moved.
class AppLovinBannerController final : public AbstractController, public Implements<banner::IAdBannerService> {
 public:
  /// A show, or a hide: the default value is the hide, at the bottom and with no colour.
  struct BannerRequest {
    BannerRequest() = default;
    BannerRequest(banner::Position position, std::optional<banner::Color> backgroundColor, bool visible)
        : Position(position), BackgroundColor(backgroundColor), Visible(visible) {}

    banner::Position Position = banner::Position::Bottom;
    std::optional<banner::Color> BackgroundColor;
    bool Visible = false;
  };

  /// What the adapter knows of the banner; without a value until the first request is handled.
  struct BannerResponse {
    BannerResponse() = default;
    BannerResponse(bool loaded, const BannerRequest& request)
        : BannerResponse(loaded, request.Visible, request.Position, request.BackgroundColor) {}
    /// Where the earlier record had the banner, in its colour.
    BannerResponse(bool loaded, bool visible, const BannerResponse& lastResponse)
        : BannerResponse(loaded, visible, lastResponse.Position, lastResponse.BackgroundColor) {}
    BannerResponse(bool loaded, bool visible, banner::Position position, std::optional<banner::Color> backgroundColor)
        : HasValue(true), Loaded(loaded), Position(position), BackgroundColor(backgroundColor), Visible(visible) {}

    bool HasValue = false;
    bool Loaded = false;
    banner::Position Position = banner::Position::Bottom;
    std::optional<banner::Color> BackgroundColor;
    bool Visible = false;
  };

  /// A position of no known value is the bottom's centre.
  static sdk::BannerPosition ConvertEnum(banner::Position position);
  /// Throws `std::out_of_range` for a size that the network does not make.
  static BannerFormat ConvertEnum(banner::Size size);

  banner::Size GetSize() const override { return size_.load(); }
  void SetSize(banner::Size size) override;
  void Show(banner::Position position, std::optional<banner::Color> backgroundColor) override;
  void Hide() override { showBannerStream_.OnNext({}); }
  void HideImmediate() override { immediateHideBannerStream_.OnNext({}); }
  void SetAutoRefreshEnabled(bool enabled) override { autoRefreshEnabledStream_.OnNext(enabled); }

  const BannerResponse& Response() const { return response_; }

 private:
  void InitializeController() override;
  /// The record after the request, from the one before it.
  static BannerResponse Handle(BannerResponse response, const BannerRequest& request, banner::Size size,
                               AppLovinConfig& config);

  Inject<AppLovinInitializedStream> initializedStream_;
  Inject<AppLovinConfig> config_;
  Inject<banner::IAdBannerLoadedStream> bannerLoadedStream_;
  Subject<bool> autoRefreshEnabledStream_;
  Property<banner::Size> bannerSize_{banner::Size::BannerAdaptive};
  /// Read by the loaded stream, also from the network's thread.
  std::atomic<banner::Size> size_{banner::Size::BannerAdaptive};
  Subject<BannerRequest> showBannerStream_;
  Subject<BannerRequest> immediateHideBannerStream_;
  BannerResponse response_;
};

/// Each banner loaded, with its height for the size of the moment.
class AppLovinBannerLoadedStream final : public Implements<banner::IAdBannerLoadedStream> {
 public:
  AppLovinBannerLoadedStream() : deferred_(rx::Defer([this] { return stream_; })) {}
  void MyInitialize();
  rx_detail::Source Untyped() const override { return deferred_.Untyped(); }

 private:
  Inject<AppLovinConfig> config_;
  Inject<AppLovinBannerController> bannerController_;
  Observable<banner::AdBannerInfo> stream_;
  Observable<banner::AdBannerInfo> deferred_;
};

namespace events {
constexpr auto kBanner = sdk::NetworkFormat::Banner;
}

using AppLovinBannerClickedStream = NetworkEventStream<banner::IAdBannerClickedStream, banner::AdBannerInfo,
                                                       events::OnClicked<banner::AdBannerInfo, events::kBanner>>;
using AppLovinBannerErrorStream = NetworkEventStream<banner::IAdBannerErrorStream, banner::AdBannerError,
                                                     events::OnLoadFailed<banner::AdBannerInfo, events::kBanner>>;

}  // namespace zedivi::ads::mediation
