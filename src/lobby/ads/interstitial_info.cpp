/*
 * Shows a notice panel, waits, then runs the callback that asks for the advertisement, and closes
 * the panel if nobody else does. Both the timed path and a direct call go through
 * ShowInterstialPub, where a flag lets one of them through for each showing. With the default
 * delays the callback runs about 2 seconds after the panel opens, and the panel closes itself 5
 * seconds later.
 */
#include "lobby/ads/interstitial_info.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "ui/kit.h"

namespace zedivi::lobby {

void CanvasInterstitialInfoScript::ShowInterstitialInfos(Action showInterstitial) {
  // A null callback leaves before any state changes, so a showing already under way keeps its own
  // callback and timers.
  if (!showInterstitial) return LogError("Callback null in ShowInterstitialInfos, show nothing!");
  showPubCalled_ = false;
  callCackShowInterstitial_ = std::move(showInterstitial);
  GetNode().SetActive(true);
  // Ends the safety close of an earlier showing, which would otherwise shut this one too soon.
  StopAllRoutines();
  StartRoutine(WaitThenShow());
}

void CanvasInterstitialInfoScript::CloseCompleHandler() { GetNode().SetActive(false); }

Task<> CanvasInterstitialInfoScript::WaitThenShow() {
  co_await EndOfFrame();
  animatorReceiver->OpenSetTrue();
  co_await Delay(waitTime);
  ShowInterstialPub();
}

void CanvasInterstitialInfoScript::ShowInterstialPub() {
  if (std::exchange(showPubCalled_, true)) return;
  // Stopping comes before starting, or the new safety timer would be stopped with the old wait.
  StopAllRoutines();
  StartRoutine(CloseInCaseOfNoAd());
  // The callback is moved out before it runs, so a new showing asked from inside it can store its
  // own.
  if (Action show = std::exchange(callCackShowInterstitial_, {})) show();
}

Task<> CanvasInterstitialInfoScript::CloseInCaseOfNoAd() {
  co_await Delay(safetyCloseInCaseNoAdSeconds);
  AskCloseInterstitialInfo();
}

void CanvasInterstitialInfoScript::AskCloseInterstitialInfo() {
  // Until the ad has been asked for, the wait is left running, so an early close does not stop the
  // request here.
  if (showPubCalled_) StopAllRoutines();
  if (!animatorReceiver->IsActiveAndEnabled()) return;
  // Closed before it has opened, it has no closing animation to wait for.
  animatorReceiver->OpenGet() ? animatorReceiver->OpenSetFalse() : CloseCompleHandler();
}

CanvasInterstitialInfoScript& BuildInterstitialInfo(Node& parent) {
  using namespace ui;
  Node& root = parent.AddChild("InterstitialInfo");
  root.SetActive(false);
  // Over the spinner that covers the lobby until the ad; a popup asked meanwhile shows over it.
  root.Add<Canvas>(kNoticeOrder);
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
