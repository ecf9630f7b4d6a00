/*
 * Plays the animation of the chosen variant, waits half a second and raises ToGameRoomEvent. A
 * choice made while the panel's node is inactive, or with no variant set, raises the event at
 * once. The invitation flag is stored apart from the animator, so OnEnabled can replay it.
 */
#include "lobby/rooms/game_mode_panel.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"

namespace zedivi::lobby {

void CanvasGameModelPanelScript::OnEnabled() {
  OnGameInvitationsAvailable(notificationAvailable_ ? 1 : 0);
  animatorReceiver->ShowSet();
}

void CanvasGameModelPanelScript::OnGameModeShowSet() {
  if (GetNode().IsActiveSelf() && GameMode->IsCurrentVariantSet())
    return StartRoutine(ToGameRoomAnimation(&ToGameRoomEvent));
  ToGameRooms();
}

Task<> CanvasGameModelPanelScript::ToGameRoomAnimation(const Event<>* callBackEvent) {
  if (GameModeAnimator->IsActiveAndEnabled()) {
    if (GameMode->IsCurrentVariantZedivi()) animatorReceiver->ZediviClickedSetTrue();
    if (GameMode->IsCurrentVariantCoinche()) animatorReceiver->CoincheClickedSetTrue();
    if (GameMode->IsCurrentVariantAllTrumpNoTrumpDeclarations()) {
      animatorReceiver->AllTrumpNoTrumpDeclarationsClickedSetTrue();
    }
    if (soundManagerScript_) soundManagerScript_->PlaySound(ESounds::FX_CLICK);
  }
  // The wait is the same with the animator off: the event still comes half a second later.
  co_await Delay(500ms);
  callBackEvent->Invoke();
}

void CanvasGameModelPanelScript::OnGameInvitationsAvailable(int nb) {
  notificationAvailable_ = nb > 0;
  if (!GameModeAnimator->IsActiveAndEnabled()) {
    if (kDebugBuild) LogError("Try to set notification visible while GameModeAnimator disable: {0}", nb);
  } else if (nb > 0 || (Config->GetBoolean(kConnectionAvailableKey) && !Config->GetBoolean(kMaintenanceKey))) {
    // A count of zero reaches the animator only when connected and outside maintenance; a positive
    // one needs neither.
    animatorReceiver->NotificationAvailableSet(nb > 0);
  }
}

}  // namespace zedivi::lobby
