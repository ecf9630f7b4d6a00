#pragma once

#include <vector>

#include "foundation/config/config_asset.h"
#include "net/handler_scripts.h"
#include "signin/change_login.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::ui {
class InputDisablerScript;
}

namespace zedivi::game {

class GameLogicScript;

/// Watches an online game's connection: it pings a silent server, warns while the silence lasts, and restarts the
/// application once the connection is lost.
class ConnectionLostCheckerScript final : public Component {
 public:
  void Init();
  void StopChecking() { checkConnectionToken_.Renew(); }
  /// The server has shown life.
  void UpdateLastMessageTime();
  void InformConnectionLost();
  // After either, a loss shows nothing.
  void PlayerExit() { playerExit_ = true; }
  void MaintenanceDetectedHandler() { maintenanceDetected_ = true; }
  void ReloadGameHandler() const;

  bool Suspicious() const { return suspicious_; }
  void SetSuspicious(bool suspicious) { suspicious_ = suspicious; }

  /// Makes the restart, or the new grace period, the popup's only close callback.
  void EquipDisconnectionPopup(ui::PopupConfig& popup);
  void EquipSuspiciousPopup(ui::PopupConfig& popup);
  /// Removes every close callback of the popup.
  void UnEquipDisconnectionPopup(ui::PopupConfig& popup);
  void UnEquipSuspiciousDisconnectionPopup(ui::PopupConfig& popup);
  /// When the connection-lost popup has gone: the restart.
  void OnHidePopupCallback();
  /// When the player has closed the connection-issue popup: a new grace period.
  void OnHideSuspiciousPopupCallback();

  Ref<ui::PopupConfig> popupErrorConnectionIssue, popupErrorConnectionLost;
  AbstractConfigAsset* config = &MainConfig();
  /// Told, when there is one, that the link is suspicious, and that it is no longer.
  Ref<GameLogicScript> gameLogicScript;
  Ref<net::AbstractMessengerSO> messenger;
  Ref<ui::InputDisablerScript> inputDisablerScript;
  Ref<net::AbstractRequestSenderScript> clientPingRequestActionScript;
  /// Destroyed before the restart.
  std::vector<Ref<Node>> toDestroyObject;
  /// The silence after which the server is pinged, and that after which the link is suspicious.
  Seconds manualCheckTimeOut{3};
  Seconds timeOut{5};
  Seconds checkInterval{1};

 private:
  void OnPause(bool paused) override;

  /// Unscaled, so that a backlog's haste does not shorten the time-outs.
  static Seconds TimeReference() { return FixedUnscaledTime(); }
  Task<> CheckLoop();
  void CheckConnection();
  void SendClientPing();
  void WarnOfSilence();
  void WithdrawWarning();

  Inject<signin::IChangeLoginController> changeLoginController_;
  Inject<ui::IPopupManager> popupManager_;
  Seconds lastMessageTime_{};
  bool suspicious_ = false;
  bool pingSent_ = false;
  bool connectionDefinitivelyLost_ = false;
  bool playerExit_ = false;
  bool maintenanceDetected_ = false;
  /// Owns the running check loop, which ends with it.
  Lifetime checkConnectionToken_;
  // Made once, so that they are attached and removed as the same callbacks.
  const Action onHidePopup_ = [this] { OnHidePopupCallback(); };
  const Action onHideSuspiciousPopup_ = [this] { OnHideSuspiciousPopupCallback(); };
};

/// Where a scene may check that a connection is available. It checks nothing.
class ACheckForConnectionAvailabilityScript : public Component {
 public:
  void CheckForConnectionAvailability() {}
};

/// With its two popups, hearing every message of that messenger and the end of its connection. The scene calls `Init`.
ConnectionLostCheckerScript& AddConnectionLostChecker(Node& node, net::AbstractMessengerSO& messenger,
                                                      net::AbstractRequestSenderScript& ping,
                                                      ui::InputDisablerScript& inputDisabler);

}  // namespace zedivi::game
