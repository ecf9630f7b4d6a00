#include "lobby/start/refresh_lobby_timeout.h"

#include "engine/async/waits.h"
#include "engine/canvas/input/input.h"
#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"

namespace zedivi::lobby {

void RefreshLobbyTimeoutScript::StartTimer() {
  if (!config->GetBoolean(kOnlineModeKey)) return;
  StopAllRoutines();
  checking_ = Period() > 0s;
  if (checking_) StartRoutine(CountDown());
}

Task<> RefreshLobbyTimeoutScript::CountDown() {
  while (Period() > 0s) {
    Postpone();
    while (endTime_ > RealTime()) co_await Delay(refreshCheckTime);
    LogDebug("Lobby Time Elapsed !");
    inputDisabler->SetForceEnabled(true);
    // The popup asked before and still up restarts the game for both.
    if (!popupManager->IsPopupWaitingOrShowing(*popupConfig)) RestartOnceClosed().Forget(*this);
  }
  checking_ = false;
}

Task<> RefreshLobbyTimeoutScript::RestartOnceClosed() {
  if (co_await popupManager->Ask(*popupConfig) == ui::PopupAnswer::Closed) RestartGame();
}

void RefreshLobbyTimeoutScript::OnUpdate() {
  if (checking_ && !inBackground_ && TheInput().AnyPressed()) Postpone();
}

void RefreshLobbyTimeoutScript::OnFocus(bool focused) {
  inBackground_ = !focused;
  if (!focused) return;
  if (checking_ && endTime_ <= RealTime()) return RestartGame();
  Postpone();
  ApplicationDoesNotNeedToRestartChecked.Invoke();
}

}  // namespace zedivi::lobby
