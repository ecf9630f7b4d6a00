#include "lobby/ads/interstitial_info.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "ui/kit.h"

namespace zedivi::lobby {

void CanvasInterstitialInfoScript::ShowInterstitialInfos(Action showInterstitial) {
  if (!showInterstitial) return LogError("Callback null in ShowInterstitialInfos, show nothing!");
  showPubCalled_ = false;
  callCackShowInterstitial_ = std::move(showInterstitial);
  if (turn_) {
    // Shown again, or asked again while it waits for its turn.
    if (opened_) Open();
    return;
  }
  if (!popups_) return Open();
  // It lies over the popups' layer: one shown under it could be neither seen nor answered.
  turn_ = popups_->TakeTurn([this] { Open(); }, true);
}

void CanvasInterstitialInfoScript::Open() {
  opened_ = true;
  GetNode().SetActive(true);
  StopAllRoutines();
  StartRoutine(WaitThenShow());
}

void CanvasInterstitialInfoScript::CloseCompleHandler() {
  GetNode().SetActive(false);
  opened_ = false;
  turn_.Dispose();
}

Task<> CanvasInterstitialInfoScript::WaitThenShow() {
  co_await EndOfFrame();
  animatorReceiver->OpenSetTrue();
  co_await Delay(waitTime);
  ShowInterstialPub();
}

void CanvasInterstitialInfoScript::ShowInterstialPub() {
  if (std::exchange(showPubCalled_, true)) return;
  StopAllRoutines();
  StartRoutine(CloseInCaseOfNoAd());
  if (Action show = std::exchange(callCackShowInterstitial_, {})) show();
}

Task<> CanvasInterstitialInfoScript::CloseInCaseOfNoAd() {
  co_await Delay(safetyCloseInCaseNoAdSeconds);
  AskCloseInterstitialInfo();
}

void CanvasInterstitialInfoScript::AskCloseInterstitialInfo() {
  if (!opened_) {
    // Still waiting for the popups to be gone: it will not show.
    callCackShowInterstitial_ = {};
    turn_.Dispose();
    return;
  }
  if (showPubCalled_) StopAllRoutines();
  if (!animatorReceiver->IsActiveAndEnabled()) return CloseCompleHandler();
  // Closed before it has opened, it has no closing animation to wait for.
  animatorReceiver->OpenGet() ? animatorReceiver->OpenSetFalse() : CloseCompleHandler();
}

CanvasInterstitialInfoScript& BuildInterstitialInfo(Node& parent) {
  using namespace ui;
  Node& root = parent.AddChild("InterstitialInfo");
  root.SetActive(false);
  // Over the spinner that covers the lobby until the ad.
  root.Add<Canvas>(kPopupOrder);
  const auto [receiver, events] = animbind::AddAnimator<animbind::CanvasInterstitialInfoController>(root);
  auto& script = root.Add<CanvasInterstitialInfoScript>();
  script.animatorReceiver = receiver;
  events->OnBaseLayerCloseTransitionExit.Connect(script, &CanvasInterstitialInfoScript::CloseCompleHandler);

  Node& panel = Dialog(root);
  Icon(panel, icons::kVideo, Centered({56, 56}), theme::kGold).SetStyle({.font = Font::Icons, .size = 56});
  Paragraph(panel, "Title", Localize("INTERSTITIAL_INFO_TITLE"), theme::kTitle);
  Paragraph(panel, "Message", Localize("INTERSTITIAL_INFO_DESC"));
  return script;
}

}  // namespace zedivi::lobby
