#include "profile/options_language.h"

#include "profile/profile_view.h"
#include "ui/widgets/language_option.h"

namespace zedivi::profile {

void CanvasOptionsLanguageController::InitializeController() {
  // The profile is built at its first opening: its row is listened to, and its marks set, from then on.
  currentPlayerProfileScript_->WhenBuilt().Subscribe(*this, [this](const Ref<PlayerCurrentProfileScript>& own) {
    own->optionsLanguage->onClick.Connect(*this, [this] { AskToSwitch(); });
    SetLanguageVisibility(*own);
  });
  if (loginOverStream_) {
    loginOverStream_->Subscribe(*this, [this](Unit) {
      if (const auto* own = currentPlayerProfileScript_->IfBuilt()) SetLanguageVisibility(*own);
    });
  }
}

void CanvasOptionsLanguageController::AskToSwitch() {
  // Asked again while it is up, it switches once.
  if (!popupManager_->IsPopupWaitingOrShowing(*popupConfig_)) Ask().Forget(*this);
}

Task<> CanvasOptionsLanguageController::Ask() {
  const ui::PopupAnswer answer = co_await popupManager_->Ask(*popupConfig_, Token());
  if (answer == ui::PopupAnswer::Yes || answer == ui::PopupAnswer::No) PopupCallback(answer == ui::PopupAnswer::Yes);
}

void CanvasOptionsLanguageController::PopupCallback(bool answer) const {
  popupManager_->CancelPopup(*popupConfig_);
  if (answer) ui::SwitchLanguage();
}

void CanvasOptionsLanguageController::SetLanguageVisibility(const PlayerCurrentProfileScript& own) {
  ui::SetLanguageVisibility(*own.canvasEN, *own.canvasFR);
}

}  // namespace zedivi::profile
