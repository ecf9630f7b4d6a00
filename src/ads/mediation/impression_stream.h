#pragma once

#include "ads/mediation/mediation_config.h"
#include "analytics/ad_impression.h"
#include "engine/di/inject.h"
#include "engine/rx/observable.h"

namespace zedivi::ads::mediation {

/// Every paid impression, of every format. The network is listened to while anybody listens here.
class AppLovinImpressionStream final : public Implements<analytics::IAppLovinAdImpressionStream> {
 public:
  AppLovinImpressionStream() : deferred_(rx::Defer([this] { return stream_; })) {}
  /// The record of one paid impression. Its ad unit is the one that the network's ad carries, whatever the callback's.
  static analytics::AppLovinRevenueInfo CreateAdImpressionInfo(const std::string& adUnit, AdType type,
                                                               const sdk::NetworkAd& ad);
  void MyInitialize();
  rx_detail::Source Untyped() const override { return deferred_.Untyped(); }

 private:
  Inject<AppLovinConfig> config_;
  Observable<analytics::AppLovinRevenueInfo> stream_;
  Observable<analytics::AppLovinRevenueInfo> deferred_;
};

}  // namespace zedivi::ads::mediation
