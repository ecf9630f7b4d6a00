/*
 * Shows which of two languages is in use and switches to the other after a question. A click leads
 * to AskToSwitch, which starts Ask, and a Yes there ends in SwitchLanguage. The marks are drawn
 * from what LocalizationManager reports, with no copy of the language kept here.
 */
#include "ui/widgets/language_option.h"

#include "engine/scene/scenes.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/session/const.h"

namespace zedivi::ui {
namespace {

constexpr float kFaded = 0.3f;

}  // namespace

LanguageMarks BuildLanguageMarks(Node& parent, const Placement& placement) {
  auto& button = TextButton(parent, "Language", "", ButtonLook::Secondary, placement);
  // Each mark gets a CanvasGroup on its own label node, so one can fade while the other stays
  // full.
  const auto mark = [&](const char* code, const Placement& half) -> CanvasGroup& {
    return Label(button.face->GetNode(), code, code, theme::kButtonText, half).GetNode().Add<CanvasGroup>();
  };
  return {button, mark("EN", LeftHalf({.left = 8})), mark("FR", RightHalf({.right = 8}))};
}

void SetLanguageVisibility(CanvasGroup& canvasEN, CanvasGroup& canvasFR) {
  const bool english = LocalizationManager::Instance().LanguageIsEnglish();
  canvasEN.SetAlpha(english ? 1 : kFaded);
  canvasFR.SetAlpha(english ? kFaded : 1);
}

PopupModalConfig& AddChangeLanguageQuestion(Node& parent) {
  return AddQuestion(parent, "POPUP_CONFIRM_CHANGE_LANGUAGE", "COMMON_NO", "COMMON_YES");
}

void SwitchLanguage() {
  auto& localization = LocalizationManager::Instance();
  localization.ForceLanguage(localization.LanguageIsEnglish() ? LocalizationManager::French
                                                              : LocalizationManager::English);
  // The language is forced first, because the scene loaded here reads its texts in it.
  Scenes().Load(Const::LevelLoading);
}

void LanguageOptionScript::OnCreated() {
  // Set at once as well: a screen built after the sign-in ended would otherwise show both marks alike.
  SetLanguageVisibility();
  if (loginOverStream_) loginOverStream_->Subscribe(*this, [this](Unit) { SetLanguageVisibility(); });
}

// The check covers a popup still waiting its turn, so a second press then starts no second Ask.
void LanguageOptionScript::AskToSwitch() {
  // Asked again while it is up, it switches once.
  if (!popupManager_->IsPopupWaitingOrShowing(*popupConfig)) Ask().Forget(*this);
}

Task<> LanguageOptionScript::Ask() {
  const PopupAnswer answer = co_await popupManager_->Ask(*popupConfig, Token());
  // An answer other than Yes or No ends here, without cancelling the popup or switching.
  if (answer != PopupAnswer::Yes && answer != PopupAnswer::No) co_return;
  // Both answers take the popup down, and for Yes this comes before the scene load.
  popupManager_->CancelPopup(*popupConfig);
  if (answer == PopupAnswer::Yes) SwitchLanguage();
}

LanguageOptionScript& BuildLanguageOption(Node& parent, const Placement& placement) {
  const LanguageMarks marks = BuildLanguageMarks(parent, placement);
  auto& option = marks.button->GetNode().Add<LanguageOptionScript>();
  // The marks must be set before OnCreated, which dereferences both to fade them.
  option.canvasEN = marks.canvasEN;
  option.canvasFR = marks.canvasFR;
  option.popupConfig = AddChangeLanguageQuestion(marks.button->GetNode());
  marks.button->Clicked().Connect(option, &LanguageOptionScript::AskToSwitch);
  return option;
}

}  // namespace zedivi::ui
