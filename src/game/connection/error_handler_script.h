#pragma once

#include "net/handler_scripts.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::ui {
class InputDisablerScript;
}  // namespace zedivi::ui

namespace zedivi::game {

/// What recovering from an error asks of a game in progress.
struct IGameRecovery {
  virtual ~IGameRecovery() = default;
  virtual void GoToShopFromGame() = 0;
  virtual void ResetWithoutSceneLoading() = 0;
};

/// Starts again from the loading scene, which then asks no server.
void RestartOffline();

/// Turns the game servers' error codes into popups, and acts once they close: each call replaces the recovery of
/// the popup that it shows, so only the last one runs. It serves the lobby too.
class ErrorHandlerScript final : public Component {
 public:
  /// `gameLogic` is empty in the lobby.
  void HandleError(int32_t errorCode, Ref<IGameRecovery> gameLogic = {});
  void HandleError(const protocol::IErrorMessage& message) { HandleError(message.ErrorCode); }

  Ref<ui::PopupConfig> MaintenancePopup, BadRoomIdPopup, NotEnoughChipsPopup;
  Ref<ui::InputDisablerScript> InputDisabler;

  /// The popup manager shows what it is given.
  ui::PopupConfig::PopupConfigEvent ShowPopup;
  Event<bool> ShowTopMostSpinner, ShowNormalSpinner;
  Event<> DisableConnectionLostChecker, onMaintenanceDetected;

 private:
  void ShowErrorPopupReturnToLobby(int32_t errorCode, bool inGame);
  static void ReloadForceOffline(const Ref<IGameRecovery>& gameLogic);
  /// Returns to the lobby once the popup, which it is given and does not read, has gone.
  static void CallbackPopupLoadLobby(const ui::PopupConfig* popup);
  /// The same at the back key, with no popup.
  static void CallbackBackPopupLoadLobby();
};

/// With its three popups. The scene wires the spinner and maintenance events.
ErrorHandlerScript& AddErrorHandler(Node& node, ui::PopupManager& popups, ui::InputDisablerScript& inputDisabler);

/// Ends the wait for a request that the server has refused, and tells why.
template <class Refusal>
class RefusalActionScript final : public net::MessageHandlerScript<Refusal> {
 public:
  void HandleTypedMessage(const Refusal& message) override {
    if (spinner) spinner->SetActive(false);
    errorHandler->HandleError(message.ErrorCode, gameModel);
  }

  Ref<Node> spinner;
  Ref<ErrorHandlerScript> errorHandler;
  /// Empty in the lobby.
  Ref<IGameRecovery> gameModel;
};

}  // namespace zedivi::game
