/*
 * Maps an error code to one of three popups and attaches what must happen when that popup closes:
 * the shop, an offline restart or the lobby. The popups are reused from one error to the next, so
 * each path replaces or removes the callbacks left by the last before it raises `ShowPopup`.
 * Whether a game reference is given decides between the in-game and the lobby behaviour.
 */
#include "game/connection/error_handler_script.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/const.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/input_disabler.h"

namespace zedivi::game {
namespace {

/// A listener given to a popup replaces the earlier ones.
constexpr bool kReplace = true;

// Affects only the logging: a code outside this set gets the same popup, plus an error in the log.
bool IsBadRoom(int32_t code) {
  return code == Const::BadGameId || (code >= Const::BadGameHash && code <= Const::BadRoomType);
}

}  // namespace

void RestartOffline() {
  // Stored before the load, so that the loading scene finds it.
  Prefs().SetInt(kForceOfflineModeKey, 1);
  Scenes().Load(Const::LevelLoading);
}

void ErrorHandlerScript::HandleError(int32_t errorCode, Ref<IGameRecovery> gameLogic) {
  LogDebug("Handle error with code {} gameLogic: {}", errorCode, static_cast<bool>(gameLogic));
  switch (errorCode) {
    case Const::NotEnoughChips:
      if (!gameLogic) return LogError("Got errorCode 340 without gameLogic!");
      // The reference is captured by value because the popup closes after this call has returned.
      NotEnoughChipsPopup->AddOnCloseFunction(*this, [gameLogic] { gameLogic->GoToShopFromGame(); }, kReplace);
      return ShowPopup.Invoke(*NotEnoughChipsPopup);
    case Const::Maintenance:
      // The checker is told first, then stopped: a loss that still reaches it shows nothing over
      // the maintenance popup.
      onMaintenanceDetected.Invoke();
      DisableConnectionLostChecker.Invoke();
      MaintenancePopup->AddOnCloseFunction(*this, [gameLogic] { ReloadForceOffline(gameLogic); }, kReplace);
      InputDisabler->SetForceEnabled(true);
      return ShowPopup.Invoke(*MaintenancePopup);
    // Dropped on purpose: neither a popup nor a log entry.
    case Const::AppInBackEndGame: return;
    default:
      ShowErrorPopupReturnToLobby(errorCode, static_cast<bool>(gameLogic));
      if (!IsBadRoom(errorCode)) LogError("Unknown error code: {}", errorCode);
  }
}

void ErrorHandlerScript::ShowErrorPopupReturnToLobby(int32_t errorCode, bool inGame) {
  if (inGame) {
    BadRoomIdPopup->AddOnCloseFunction(
        *this, [](const ui::PopupConfig& popup) { CallbackPopupLoadLobby(&popup); }, kReplace);
    BadRoomIdPopup->AddOnBackFunction(*this, &CallbackBackPopupLoadLobby, kReplace);
  } else {
    // In the lobby, closing the popup only closes it.
    BadRoomIdPopup->RemoveCloseFunction();
    // Both callbacks go, since an earlier error during a game may have left its return to the
    // lobby on this same popup.
    BadRoomIdPopup->RemoveBackFunction();
    LogWarning("Got errorCode {} without gameLogic! (harmless if we are in lobby)", errorCode);
  }
  ShowTopMostSpinner.Invoke(false);
  ShowNormalSpinner.Invoke(false);
  ShowPopup.Invoke(*BadRoomIdPopup);
}

void ErrorHandlerScript::ReloadForceOffline(const Ref<IGameRecovery>& gameLogic) {
  // The game resets without loading a scene because `RestartOffline` loads one right after.
  if (gameLogic) gameLogic->ResetWithoutSceneLoading();
  RestartOffline();
}

void ErrorHandlerScript::CallbackPopupLoadLobby(const ui::PopupConfig* /*popup*/) { Scenes().Load(Const::LevelLobby); }

void ErrorHandlerScript::CallbackBackPopupLoadLobby() { CallbackPopupLoadLobby(nullptr); }

ErrorHandlerScript& AddErrorHandler(Node& node, ui::PopupManager& popups, ui::InputDisablerScript& inputDisabler) {
  constexpr auto kError = ui::TypePopup::Error;
  auto& handler = node.Add<ErrorHandlerScript>();
  handler.MaintenancePopup = ui::AddNotice(node, "POPUP_MAINTENANCE_TITLE", "POPUP_MAINTENANCE_DESC", kError);
  handler.BadRoomIdPopup = ui::AddNotice(node, "POPUP_BAD_ROOM_TITLE", "POPUP_BAD_ROOM_DESC", kError);
  handler.NotEnoughChipsPopup =
      ui::AddNotice(node, "POPUP_NOT_ENOUGH_CHIPS_TITLE", "POPUP_NOT_ENOUGH_CHIPS_DESC", kError);
  handler.InputDisabler = inputDisabler;
  handler.ShowPopup.Connect(popups, &ui::PopupManager::ShowPopup);
  return handler;
}

}  // namespace zedivi::game
