#pragma once

#include "foundation/streams/controller.h"
#include "foundation/streams/lobby_contracts.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::profile {

struct OwnProfilePanel;
class PlayerCurrentProfileScript;

/// The id of the question before a switch of language, which the profile's installer binds.
inline constexpr char kPopupConfirmChangeLanguage[] = "PopupConfirmChangeLanguage";

/// The own profile's language row: it switches between English and French once confirmed, and starts again from the
/// loading scene. Its marks follow the language in use from when the profile is built, and again at each end of the
/// sign-in where the scene has one.
class CanvasOptionsLanguageController final : public AbstractController {
  void InitializeController() override;
  void AskToSwitch();
  Task<> Ask();
  void PopupCallback(bool answer) const;
  static void SetLanguageVisibility(const PlayerCurrentProfileScript& own);

  Inject<OwnProfilePanel> currentPlayerProfileScript_;
  Inject<ui::PopupModalConfig> popupConfig_{kPopupConfirmChangeLanguage};
  Inject<ui::IPopupManager> popupManager_;
  InjectOptional<ILoginOverStream> loginOverStream_;
};

}  // namespace zedivi::profile
