/*
 * Drives two panels that report once they have closed: the welcome through its popup's hide event,
 * the account question through `answered`.
 */
#include "signin/screens/sign_in_panels.h"

#include "animbind/canvas_login_screen_controller.h"
#include "signin/login_manager.h"
#include "signin/setting_keys.h"
#include "ui/popups/popup_views.h"

namespace zedivi::signin {

void CanvasFirstLoginScript::OnEnabled() {
  textMain->SetText(Localize("FIRST_LOGIN_NEW_WELCOME"));
  textButton->SetText(LocalizeNumber(config_->GetInt(signin::kWelcomePackKey)));
  // The panel can be enabled again, so the handler of the last opening is dropped before a new one
  // is set.
  popupModalV2->CleanHideEvent();
  popupModalV2->SetHideEvent(*this, [this] { loginManager_->CloseFirstConnectionPopup(); });
  popupModalV2->Show();
}

void CanvasFirstLoginScript::OnStart() { closeButton->Clicked().Connect(*popupModalV2, &ui::PopupModalV2::Hide); }

void CanvasLoginConfirmSwitchAccountScript::OnEnabled() {
  answer_.reset();
  animatorReceiver->OpenSet(true);
}

void CanvasLoginConfirmSwitchAccountScript::Answer(bool accepted) {
  // The first answer stands: after true, a later false changes nothing.
  if (!answer_) answer_ = accepted;
  animatorReceiver->OpenSet(false);
}

// Closing without an answer counts as a refusal.
void CanvasLoginConfirmSwitchAccountScript::OnClosed() { answered.Invoke(answer_.value_or(false)); }

}  // namespace zedivi::signin
