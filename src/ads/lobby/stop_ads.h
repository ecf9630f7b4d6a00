#pragma once

#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"

// A period without banners and interstitials, which the player buys. Rewarded videos, which the player asks for, go on.

namespace zedivi::ads {

struct IStopAdsController {
  virtual ~IStopAdsController() = default;
  virtual bool StopAds() const = 0;
};

struct IStopAdsSetter {
  virtual ~IStopAdsSetter() = default;
  /// The seconds left of the period; it ends by itself when they have run out.
  virtual void SetStopAds(float endStopAds) = 0;
  virtual void SetStopAds(bool stopAds) = 0;
};

/// The flag, first to each new subscriber, then each change.
struct IStopAdsStream : virtual IObservable<bool> {};

class StopAdsController final : public AbstractController,
                                public Implements<IStopAdsController, IStopAdsSetter, IStopAdsStream> {
 public:
  bool StopAds() const override { return stopAdsProperty_.Value(); }
  void SetStopAds(float endStopAds) override;
  /// Switching on cancels a running period's end, so that a period just bought is not ended by the old one.
  void SetStopAds(bool stopAds) override;
  rx_detail::Source Untyped() const override { return stopAdsProperty_.Untyped(); }

 private:
  void InitializeController() override;

  Property<bool> stopAdsProperty_{false};
  Subject<float> timeLeft_;
};

}  // namespace zedivi::ads
