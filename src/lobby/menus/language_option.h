#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "foundation/streams/controller.h"
#include "lobby/login_streams.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::lobby {

struct LanguageOptionView final : Component {
  Ref<Button> optionsLanguage;
  Ref<CanvasGroup> canvasEN, canvasFR;
};

/// Asks, then restarts the game in its other language.
class CanvasOptionsLanguageController final : public AbstractController {
  void InitializeController() override;
  void SetLanguageVisibility();
  void PopupCallback(bool answer);

  Inject<LanguageOptionView> view_;
  Inject<ui::PopupModalConfig> popupConfig_{"PopupConfirmChangeLanguage"};
  Inject<ui::IPopupManager> popupManager_;
  InjectOptional<ILoginOverStream> loginOverStream_;
};

/// The row "Language" of a menu's column, with its controller.
void AddLanguageOption(Node& column);

}  // namespace zedivi::lobby
