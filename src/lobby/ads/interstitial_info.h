#pragma once

#include "animbind/canvas_interstitial_info_controller.h"
#include "engine/scene/node.h"

namespace zedivi::lobby {

/// Announces an advertisement, then asks for it. It closes when told, or by itself if none comes.
class CanvasInterstitialInfoScript final : public Component {
 public:
  void ShowInterstitialInfos(Action showInterstitial);
  /// At most once for each showing.
  void ShowInterstialPub();
  void AskCloseInterstitialInfo();
  void CloseCompleHandler() { GetNode().SetActive(false); }

  Seconds waitTime{2};
  Seconds safetyCloseInCaseNoAdSeconds{5};
  Ref<animbind::CanvasInterstitialInfoControllerReceiver> animatorReceiver;

 private:
  Task<> WaitThenShow();
  Task<> CloseInCaseOfNoAd();

  Action callCackShowInterstitial_;
  bool showPubCalled_ = false;
};

/// "InterstitialInfo", inactive at first.
CanvasInterstitialInfoScript& BuildInterstitialInfo(Node& parent);

}  // namespace zedivi::lobby
