#pragma once

#include "ui/kit.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::ui {

/// Switches between English and French, once confirmed, and starts again from the loading scene.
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
};

CanvasOptionsLanguageController& BuildLanguageOption(Node& parent, const Placement& placement);

}  // namespace zedivi::ui
