/*
 * Turns the network's revenue callbacks into a shared stream of impression records. Each callback
 * is converted at once, with its format mapped to an ad type, and the record is handed over to the
 * observer. The listener lives as long as the shared subscription, and MyInitialize must run
 * before anybody subscribes.
 */
#include "ads/mediation/impression_stream.h"

#include <memory>

#include "ads/mediation/debug_extensions.h"
#include "engine/core/hand_over.h"

namespace zedivi::ads::mediation {
namespace {

AdType TypeOf(sdk::NetworkFormat format) {
  switch (format) {
    case sdk::NetworkFormat::Interstitial: return AdType::Interstitial;
    case sdk::NetworkFormat::Rewarded: return AdType::Rewarded;
    case sdk::NetworkFormat::Banner: return AdType::Banner;
    case sdk::NetworkFormat::MRec: return AdType::MRec;
  }
  // Reached only by a value outside the cases above, which is then reported as a banner.
  return AdType::Banner;
}

/// Passes the network's paid impressions to one subscription, for as long as it lasts.
struct PaidListener final : sdk::IAdNetworkListener {
  PaidListener(sdk::IAdNetwork& network, Observer<analytics::AppLovinRevenueInfo> observer)
      : network(network), observer(std::move(observer)) {
    network.AddListener(*this);
  }
  ~PaidListener() override {
    // Removed before the life ends, so no new callback can queue work that points at this object.
    network.RemoveListener(*this);
    life.End();
  }

  void OnRevenuePaid(sdk::NetworkFormat format, const sdk::NetworkAd& ad) override {
    // The record is built before the hand-over, so the closure does not depend on the callback's
    // ad reference.
    handOver.Send([this, info = AppLovinImpressionStream::CreateAdImpressionInfo(ad.adUnit, TypeOf(format), ad)] {
      observer.OnNext(info);
    });
  }

  sdk::IAdNetwork& network;
  Observer<analytics::AppLovinRevenueInfo> observer;
  Lifetime life;
  HandOver handOver{life};
};

}  // namespace

analytics::AppLovinRevenueInfo AppLovinImpressionStream::CreateAdImpressionInfo(const std::string& /*adUnit*/,
                                                                                AdType type, const sdk::NetworkAd& ad) {
  // The values are matched by position, so their order must follow the fields of
  // AppLovinRevenueInfo.
  return {
      ad.adUnit,          type, ad.networkName, ad.networkPlacement, ad.placement, ad.creativeIdentifier, ad.revenue,
      ad.revenuePrecision};
}

void AppLovinImpressionStream::MyInitialize() {
  sdk::IAdNetwork& network = config_->Network();
  stream_ =
      ObservableDebugExtensions::Debug<AppLovinImpressionStream>(
          rx::Create<analytics::AppLovinRevenueInfo>([&network](Observer<analytics::AppLovinRevenueInfo> observer) {
            auto listener = std::make_shared<PaidListener>(network, observer);
            observer.Life().Hold(Subscription([listener]() mutable { listener.reset(); }));
          }))
          .Share();
}

}  // namespace zedivi::ads::mediation
