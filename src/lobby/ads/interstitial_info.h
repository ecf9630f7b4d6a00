#pragma once

#include "ads/lobby/lobby_contracts.h"
#include "animbind/canvas_interstitial_info_controller.h"
#include "engine/di/inject.h"
#include "engine/scene/node.h"

namespace zedivi::lobby {

/// Announces an advertisement, then asks for it. It closes when told, or by itself if none comes.
class CanvasInterstitialInfoScript final : public Component, public Implements<ads::IInterstitialInfoPanel> {
 public:
  void ShowInterstitialInfos(Action showInterstitial) override;
  /// At most once for each showing.
  void ShowInterstialPub();
  void AskCloseInterstitialInfo() override;
  void CloseCompleHandler();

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
