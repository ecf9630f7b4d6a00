/*
 * Watches how long the server has been silent and tells the player when the connection is in doubt
 * or gone. A loop compares the time since the last message with two limits: one sends a ping, the
 * other shows a warning. Any handled server message resets the clock and takes the warning back. A
 * reported disconnection is final: it stops the checks and shows another popup, whose closing
 * leads to a restart. The paths share the last message's time, the ping flag and the suspicion.
 */
#include "game/connection/connection_lost_checker.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/config/setting_keys.h"
#include "foundation/result/exception.h"
#include "foundation/session/const.h"
#include "game/game_logic_script.h"
#include "net/dispatcher_scripts.h"
#include "ui/widgets/input_disabler.h"

namespace zedivi::game {

void ConnectionLostCheckerScript::Init() {
  // Init also runs after each pause, so the earlier loop is stopped first; otherwise two would
  // check side by side.
  StopChecking();
  if (!config->GetBoolean(kConnectionAvailableKey)) return;
  lastMessageTime_ = TimeReference();
  CheckLoop().Forget(checkConnectionToken_);
  playerExit_ = false;
}

// Time spent paused does not count as silence: Init sets the clock anew, so a return after ten
// minutes starts from zero. Clearing pingSent_ lets the next silence send its own ping.
void ConnectionLostCheckerScript::OnPause(bool paused) {
  if (paused) {
    pingSent_ = false;
    StopChecking();
  } else if (IsActiveAndEnabled()) {
    Init();
  }
}

Task<> ConnectionLostCheckerScript::CheckLoop() {
  // The loop has no exit of its own and depends on the token that Init gives it.
  for (;;) {
    co_await DelayUnscaled(checkInterval);
    // What a long animation holds back has arrived all the same.
    messenger->QueuedMessages().empty() ? CheckConnection() : UpdateLastMessageTime();
  }
}

void ConnectionLostCheckerScript::UpdateLastMessageTime() {
  lastMessageTime_ = TimeReference();
  pingSent_ = false;
  // Checking at once withdraws a warning with the message that disproves it, without waiting for
  // the next round of the loop.
  CheckConnection();
}

// Suppose manualCheckTimeOut were 5 seconds and timeOut 15. A silence of 6 sends one ping, and 16
// raises the warning. From then on the early return holds back further pings and warnings until
// the silence is 15 or less. A silence exactly equal to a limit does not exceed it.
void ConnectionLostCheckerScript::CheckConnection() {
  if (connectionDefinitivelyLost_) return;
  const Seconds silence = TimeReference() - lastMessageTime_;
  if (Suspicious()) {
    if (silence <= timeOut) WithdrawWarning();
    return;
  }
  if (silence > timeOut) WarnOfSilence();
  if (!pingSent_ && silence > manualCheckTimeOut) SendClientPing();
}

void ConnectionLostCheckerScript::SendClientPing() {
  // A missing sender is logged, not thrown, so the loop that called goes on.
  if (!clientPingRequestActionScript) {
    return LogException(std::make_exception_ptr(ArgumentNullException(
        "clientPingRequestActionScript", "Ping request impossible, null reference to clientPingRequestActionScript")));
  }
  pingSent_ = true;
  clientPingRequestActionScript->SendRequest();
}

void ConnectionLostCheckerScript::WarnOfSilence() {
  SetSuspicious(true);
  if (popupManager_->IsPopupWaitingOrShowing(*popupErrorConnectionIssue)) return;
  // The close function is attached before the popup is shown, so that even an immediate close is
  // heard.
  EquipSuspiciousPopup(*popupErrorConnectionIssue);
  popupManager_->ShowPopup(*popupErrorConnectionIssue);
  if (gameLogicScript) gameLogicScript->ConnectionSuspiscious = true;
}

void ConnectionLostCheckerScript::WithdrawWarning() {
  SetSuspicious(false);
  // The warning that the server's word takes back was not closed by the player.
  UnEquipSuspiciousDisconnectionPopup(*popupErrorConnectionIssue);
  // The order of the tests matters, because the second is also true for a showing popup. One on
  // screen is closed by going back; one still queued is cancelled.
  if (popupManager_->IsPopupShowing(*popupErrorConnectionIssue)) {
    popupManager_->BackFromCurrentPopup();
  } else if (popupManager_->IsPopupWaitingOrShowing(*popupErrorConnectionIssue)) {
    popupManager_->CancelPopup(*popupErrorConnectionIssue);
  }
  if (gameLogicScript) gameLogicScript->ConnectionSuspiscious = false;
}

// Closing the warning grants a full new period: the silence counts from now, and another ping may
// be sent.
void ConnectionLostCheckerScript::OnHideSuspiciousPopupCallback() {
  SetSuspicious(false);
  pingSent_ = false;
  lastMessageTime_ = TimeReference();
}

void ConnectionLostCheckerScript::InformConnectionLost() {
  if (playerExit_) return;
  // Messages can still call CheckConnection after the loop has stopped; this flag makes it return
  // at once, so no warning covers the final popup. During maintenance the loss is recorded but no
  // popup is asked for.
  connectionDefinitivelyLost_ = true;
  StopChecking();
  if (maintenanceDetected_) return;

  // The warning loses its close function before it is cancelled, so its removal is not taken for
  // the player closing it.
  UnEquipSuspiciousDisconnectionPopup(*popupErrorConnectionIssue);
  // Told twice, the loss restarts once: the popup is asked once, with one close callback.
  EquipDisconnectionPopup(*popupErrorConnectionLost);
  if (popupManager_->IsPopupWaitingOrShowing(*popupErrorConnectionIssue)) {
    popupManager_->CancelPopup(*popupErrorConnectionIssue);
  }
  inputDisablerScript->SetForceEnabled(true);
  popupManager_->ShowPopup(*popupErrorConnectionLost);
}

void ConnectionLostCheckerScript::EquipDisconnectionPopup(ui::PopupConfig& popup) {
  popup.AddOnCloseFunction(*this, onHidePopup_, true);
}

void ConnectionLostCheckerScript::EquipSuspiciousPopup(ui::PopupConfig& popup) {
  popup.AddOnCloseFunction(*this, onHideSuspiciousPopup_, true);
}

void ConnectionLostCheckerScript::UnEquipDisconnectionPopup(ui::PopupConfig& popup) { popup.RemoveCloseFunction(); }

void ConnectionLostCheckerScript::UnEquipSuspiciousDisconnectionPopup(ui::PopupConfig& popup) {
  popup.RemoveCloseFunction();
}

void ConnectionLostCheckerScript::OnHidePopupCallback() {
  for (const auto& node : toDestroyObject) {
    if (node) node->Destroy();
  }
  // The restart comes one frame after the nodes are told to go, and this object holds the pending
  // call.
  Hold(AfterFrames(1, [this] { changeLoginController_->UIRestartClickedWithoutUserCleaning(); }));
}

void ConnectionLostCheckerScript::ReloadGameHandler() const { Scenes().Load(Const::LevelLoading); }

ConnectionLostCheckerScript& AddConnectionLostChecker(Node& node, net::AbstractMessengerSO& messenger,
                                                      net::AbstractRequestSenderScript& ping,
                                                      ui::InputDisablerScript& inputDisabler) {
  constexpr auto kError = ui::TypePopup::Error;
  auto& checker = net::AddFor<ConnectionLostCheckerScript>(node, messenger);
  // The two notices are separate because each carries its own close function: after a warning play
  // goes on, after a loss it restarts.
  checker.popupErrorConnectionIssue =
      ui::AddNotice(node, "POPUP_CONNECTION_ISSUE_TITLE", "POPUP_CONNECTION_ISSUE_DESC", kError);
  checker.popupErrorConnectionLost =
      ui::AddNotice(node, "POPUP_CONNECTION_LOST_TITLE", "POPUP_CONNECTION_LOST_DESC", kError);
  checker.clientPingRequestActionScript = ping;
  checker.inputDisablerScript = inputDisabler;
  // This dispatcher feeds the clock with the server's messages of every kind, so ordinary traffic
  // keeps pings from being needed.
  net::AddFor<net::NoFilterForAllMessageActionDispatcherScript>(node, messenger)
      .fromServerMessageHandled.Connect(checker, &ConnectionLostCheckerScript::UpdateLastMessageTime);
  net::OnLocalMessage(node, messenger, net::LocalMessageID::DISCONNECT)
      .Connect(checker, &ConnectionLostCheckerScript::InformConnectionLost);
  return checker;
}

}  // namespace zedivi::game
