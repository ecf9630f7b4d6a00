/*
 * Adds a menu row that shows which of two languages is in use and lets the player change to the
 * other. A tap opens a question; on yes, the language is switched and the loading scene is loaded.
 * The row's view and its popup are bound in the column's context, from which the controller gets
 * them.
 */
#include "lobby/menus/language_option.h"

#include "engine/scene/scenes.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/session/const.h"
#include "foundation/streams/bindings.h"
#include "lobby/menus/menu_rows.h"
#include "ui/icons.h"

namespace zedivi::lobby {
namespace {

constexpr float kFaded = 0.3f;

CanvasGroup& AddMark(Node& row, const char* code, float margin) {
  using namespace ui;
  Node& mark = Decoration(row, code, {kFullyRound, theme::kGoldFill}, MiddleRight({margin, 0}, {56, 40})).GetNode();
  Label(mark, "Label", code, {theme::kBadgeText.text, theme::kOnGold});
  return mark.Add<CanvasGroup>();
}

}  // namespace

void CanvasOptionsLanguageController::InitializeController() {
  popupConfig_->AddOnAnswer(*this, [this](bool answer) { PopupCallback(answer); });
  view_->optionsLanguage->onClick.AddListener(*this, [this] { popupManager_->ShowPopup(*popupConfig_); });
  // Without a login stream the marks are set at once; with one, they wait until it reports that
  // the login is over.
  if (!loginOverStream_) return SetLanguageVisibility();
  loginOverStream_->Subscribe(*this, [this] { SetLanguageVisibility(); });
}

void CanvasOptionsLanguageController::SetLanguageVisibility() {
  const bool english = LocalizationManager::Instance().LanguageIsEnglish();
  view_->canvasEN->SetAlpha(english ? 1 : kFaded);
  // Whatever is not English lights the "FR" mark, so exactly one mark is faded.
  view_->canvasFR->SetAlpha(english ? kFaded : 1);
}

void CanvasOptionsLanguageController::PopupCallback(bool answer) {
  // The popup goes away on either answer; only a yes goes further.
  popupManager_->CancelPopup(*popupConfig_);
  if (!answer) return;
  auto& texts = LocalizationManager::Instance();
  texts.ForceLanguage(texts.LanguageIsEnglish() ? LocalizationManager::French : LocalizationManager::English);
  Scenes().Load(Const::LevelLoading);
}

void AddLanguageOption(Node& column) {
  Button& button = AddMenuEntry(column, "Language", ui::icons::kLanguage, "OPTIONS_LANGUAGE");
  Node& row = button.GetNode();
  auto& view = row.Add<LanguageOptionView>();
  view.optionsLanguage = button;
  // The marks are placed from the right edge: "FR" takes 12 to 68 (12 + 56), and "EN" starts at
  // 74, which leaves a gap of 6.
  view.canvasEN = AddMark(row, "EN", 74);
  view.canvasFR = AddMark(row, "FR", 12);

  Container& context = column.Context();
  context.BindInstance(view);
  context.BindInstance(ui::AddQuestion(row, "OPTIONS_LANGUAGE_QUESTION", "COMMON_CANCEL", "OPTIONS_LANGUAGE_CONFIRM"))
      .WithId("PopupConfirmChangeLanguage");
  BindController<CanvasOptionsLanguageController>(context);
}

}  // namespace zedivi::lobby
