#include "ui/widgets/language_option.h"

#include "engine/scene/scenes.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/session/const.h"

namespace zedivi::ui {
namespace {

constexpr float kFaded = 0.3f;

}  // namespace

void CanvasOptionsLanguageController::OnCreated() {
  // Set at once as well: a screen built after the sign-in ended would otherwise show both marks alike.
  SetLanguageVisibility();
  if (loginOverStream_) loginOverStream_->Subscribe(*this, [this](Unit) { SetLanguageVisibility(); });
}

void CanvasOptionsLanguageController::AskToSwitch() {
  // Asked again while it is up, it switches once.
  if (!popupManager_->IsPopupWaitingOrShowing(*popupConfig)) Ask().Forget(*this);
}

Task<> CanvasOptionsLanguageController::Ask() {
  const PopupAnswer answer = co_await popupManager_->Ask(*popupConfig, Token());
  if (answer == PopupAnswer::Yes || answer == PopupAnswer::No) PopupCallback(answer == PopupAnswer::Yes);
}

void CanvasOptionsLanguageController::SetLanguageVisibility() const {
  const bool english = LocalizationManager::Instance().LanguageIsEnglish();
  canvasEN->SetAlpha(english ? 1 : kFaded);
  canvasFR->SetAlpha(english ? kFaded : 1);
}

void CanvasOptionsLanguageController::PopupCallback(bool answer) const {
  popupManager_->CancelPopup(*popupConfig);
  if (!answer) return;
  auto& localization = LocalizationManager::Instance();
  localization.ForceLanguage(localization.LanguageIsEnglish() ? LocalizationManager::French
                                                              : LocalizationManager::English);
  Scenes().Load(Const::LevelLoading);
}

CanvasOptionsLanguageController& BuildLanguageOption(Node& parent, const Placement& placement) {
  auto& button = TextButton(parent, "Language", "", ButtonLook::Secondary, placement);
  auto& option = button.GetNode().Add<CanvasOptionsLanguageController>();
  const auto mark = [&](const char* code, const Placement& half) -> CanvasGroup& {
    return Label(button.face->GetNode(), code, code, theme::kButtonText, half).GetNode().Add<CanvasGroup>();
  };
  option.canvasEN = mark("EN", LeftHalf({.left = 8}));
  option.canvasFR = mark("FR", RightHalf({.right = 8}));
  option.popupConfig = AddQuestion(button.GetNode(), "POPUP_CONFIRM_CHANGE_LANGUAGE", "COMMON_NO", "COMMON_YES");
  button.Clicked().Connect(option, &CanvasOptionsLanguageController::AskToSwitch);
  return option;
}

}  // namespace zedivi::ui
