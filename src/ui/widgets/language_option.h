#pragma once

#include "foundation/streams/lobby_contracts.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::ui {

/// Switches between English and French, once confirmed, and starts again from the loading scene. Its marks follow the
/// language in use from its start, and again at each end of the sign-in where the scene has one.
class CanvasOptionsLanguageController final : public Component {
 public:
  void AskToSwitch();
  /// Fades the mark of the language that is not in use.
  void SetLanguageVisibility() const;

  Ref<CanvasGroup> canvasEN, canvasFR;
  Ref<PopupModalConfig> popupConfig;

 private:
  void OnCreated() override;
  Task<> Ask();
  void PopupCallback(bool answer) const;

  Inject<IPopupManager> popupManager_;
  InjectOptional<ILoginOverStream> loginOverStream_;
};

CanvasOptionsLanguageController& BuildLanguageOption(Node& parent, const Placement& placement);

}  // namespace zedivi::ui
