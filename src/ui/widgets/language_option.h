#pragma once

#include "foundation/streams/lobby_contracts.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::ui {

/// A button whose face shows the marks of the two languages.
struct LanguageMarks {
  Ref<KitButton> button;
  Ref<CanvasGroup> canvasEN, canvasFR;
};

LanguageMarks BuildLanguageMarks(Node& parent, const Placement& placement);
/// Fades the mark of the language that is not in use.
void SetLanguageVisibility(CanvasGroup& canvasEN, CanvasGroup& canvasFR);
/// The question before a switch of language.
PopupModalConfig& AddChangeLanguageQuestion(Node& parent);
/// Forces the other language, and starts again from the loading scene, where its texts are loaded.
void SwitchLanguage();

/// The burger menu's switch between English and French, once confirmed. Its marks follow the language in use from its
/// start, and again at each end of the sign-in where the scene has one.
class LanguageOptionScript final : public Component {
 public:
  void AskToSwitch();
  void SetLanguageVisibility() const { ui::SetLanguageVisibility(*canvasEN, *canvasFR); }

  Ref<CanvasGroup> canvasEN, canvasFR;
  Ref<PopupModalConfig> popupConfig;

 private:
  void OnCreated() override;
  Task<> Ask();

  Inject<IPopupManager> popupManager_;
  InjectOptional<ILoginOverStream> loginOverStream_;
};

LanguageOptionScript& BuildLanguageOption(Node& parent, const Placement& placement);

}  // namespace zedivi::ui
