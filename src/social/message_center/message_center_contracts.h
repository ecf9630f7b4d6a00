#pragma once

namespace zedivi::social {

/// The interstitial that may follow the message center's closing, at the center's own placement; the lobby's ads
/// answer it.
struct ICheckInterstitialAdsMessageCenter {
  virtual ~ICheckInterstitialAdsMessageCenter() = default;
  virtual void CheckInterstialAds() = 0;
};

}  // namespace zedivi::social
