/*
 * Keeps a deadline that input and regained focus push back, and shows a popup that restarts the
 * game once it passes.
 */
#include "lobby/start/refresh_lobby_timeout.h"

#include "engine/async/waits.h"
#include "engine/canvas/input/input.h"
#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"

namespace zedivi::lobby {

void RefreshLobbyTimeoutScript::StartTimer() {
  if (!config->GetBoolean(kOnlineModeKey)) return;
  // Ends an earlier countdown, so that calling this again never leaves two loops running.
  StopAllRoutines();
  checking_ = Period() > 0s;
  if (checking_) StartRoutine(CountDown());
}

// Each pass is a new countdown, as the timer re-armed: the popup shows while the next one runs.
Task<> RefreshLobbyTimeoutScript::CountDown() {
  while (Period() > 0s) {
    // The wait below reads the deadline again after each delay, because input and focus can move
    // it meanwhile.
    Postpone();
    while (endTime_ > RealTime()) co_await Delay(refreshCheckTime);
    LogDebug("Lobby Time Elapsed !");
    inputDisabler->SetForceEnabled(true);
    popupConfig->AddOnCloseFunction(*this, &RefreshLobbyTimeoutScript::RestartGame, true);
    popupManager->ShowPopup(*popupConfig);
  }
  checking_ = false;
}

void RefreshLobbyTimeoutScript::OnUpdate() {
  if (checking_ && !inBackground_ && TheInput().AnyPressed()) Postpone();
}

void RefreshLobbyTimeoutScript::OnFocus(bool focused) {
  inBackground_ = !focused;
  if (!focused) return;
  // The time ran out in the background: restart at once, without the popup.
  if (checking_ && endTime_ <= RealTime()) return RestartGame();
  Postpone();
  ApplicationDoesNotNeedToRestartChecked.Invoke();
}

}  // namespace zedivi::lobby
