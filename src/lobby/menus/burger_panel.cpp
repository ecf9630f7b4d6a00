#include "lobby/menus/burger_panel.h"

#include "foundation/localization/localize.h"
#include "foundation/platform/version.h"
#include "lobby/menus/top_menu.h"

namespace zedivi::lobby {

void BurgerPanelScript::MyInitialize() {
  appVersion->SetText(Localize("BURGER_MENU_APP_VERSION", {{"%APP_VERSION%", ApplicationVersion()}}));
  toSupportButton->onClick.AddListener(*this, &BurgerPanelScript::ContactSupport);
}

void BurgerPanelScript::ToggleMenu() {
  open_ = !open_;
  animator->SetBool("Open", open_);
  buttonAnimator->SetBool("Open", open_);
  if (open_ && soundManagerScript_) soundManagerScript_->PlaySound(ESounds::FX_CLICK);
}

void BurgerPanelScript::CloseMenu() {
  if (open_) ToggleMenu();
}

void BurgerPanelScript::ContactSupport() {
  CloseMenu();
  canvasLobbyMenuTopScript->OpenHelpShift();
}

void BurgerPanelScript::SetUserInfo(const std::string& playerName) {
  profilText->SetText(Localize("BURGER_MENU_PROFIL") + (playerName.empty() ? "" : " (" + playerName + ")"));
}

}  // namespace zedivi::lobby
