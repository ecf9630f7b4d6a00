#pragma once

#include "ads/lobby/lobby_contracts.h"
#include "animbind/canvas_interstitial_info_controller.h"
#include "engine/di/inject.h"
#include "engine/scene/node.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::lobby {

/// Announces an advertisement, then asks for it. It closes when told, or by itself if none comes. It lies over the
/// screens as a popup does, so it takes its turn among the popups: it waits for the one showing, and those asked
/// meanwhile wait until it has closed.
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
  void Open();
  Task<> WaitThenShow();
  Task<> CloseInCaseOfNoAd();

  Action callCackShowInterstitial_;
  bool showPubCalled_ = false;
  InjectOptional<ui::IPopupManager> popups_;
  /// Held from the request until the panel has closed.
  Subscription turn_;
  bool opened_ = false;
};

/// "InterstitialInfo", inactive at first.
CanvasInterstitialInfoScript& BuildInterstitialInfo(Node& parent);

}  // namespace zedivi::lobby
