#pragma once

#include "shop/chips/stop_ads_period.h"

namespace zedivi::shop {
struct IConfirmedTransactionParametersStream;
}

namespace zedivi::ads {

struct IStopAdsStream;

/// The period that the shop shows, from the flag and the purchases. A purchase lengthens the period by an amount that
/// the server keeps: its end is unknown until the next start.
class StopAdsPeriodStream final : public AbstractReplayLastStream<shop::StopAdsPeriod, shop::IStopAdsPeriodStream> {
  Observable<shop::StopAdsPeriod> Describe() override;

  Inject<IStopAdsStream> stopAds_;
  Inject<shop::IStopAdsEndStream> ends_;
  Inject<shop::IConfirmedTransactionParametersStream> confirmed_;
};

}  // namespace zedivi::ads
