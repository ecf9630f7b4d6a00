/*
 * Adds a "Rules" row to the menu, which opens a dialog with one button for each of two game
 * variants. A click publishes the variant on a stream and closes the dialog; starting the tutorial
 * is left to whoever listens. The stream is bound in the root's context before the panel is added,
 * because building the dialog resolves it.
 */
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "shell/tutorial/tutorial.h"
#include "shell/tutorial/tutorial_streams.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/screen_host.h"

namespace zedivi::shell {
namespace {

/// The dialog's title, its close button and a button for each variant's tutorial, which closes it.
void BuildRulesDialog(ui::FullscreenPopupScript& fullscreen) {
  Node& dialog = fullscreen.GetNode();
  // Shared by the popup's own close event, the close button and both choices; it hides the node
  // and destroys nothing.
  const auto close = [&dialog] { dialog.SetActive(false); };
  fullscreen.onCloseFullscreenPopup.Connect(dialog, close);
  Node& panel = ui::Dialog(dialog, 460);
  ui::Paragraph(panel, "Title", Localize("BURGER_MENU_RULES"), ui::theme::kTitle);
  ui::CloseButton(panel).Clicked().Connect(dialog, close);
  auto& choices = dialog.Context().Resolve<RulesMenuChoiceStream>();
  for (const auto& [id, key, variant] : {std::tuple{kTutorialZediviButton, "INGAME_ZEDIVI", GameVariant::Zedivi},
                                         std::tuple{kTutorialCoincheButton, "INGAME_COINCHE", GameVariant::Coinche}}) {
    auto& button = ui::TextButton(panel, id, Localize(key), ui::ButtonLook::Secondary, Centered(ui::kButtonSize));
    // The variant is captured by value because the loop's tuples are gone by the time of a click.
    button.OnClickAsObservable().Subscribe(fullscreen, [&choices, variant] { choices.OnNext(variant); });
    button.button->onClick.Connect(dialog, close);
  }
}

}  // namespace

void InstallRulesMenu(ui::ScreenHost& host) {
  host.Root().Context().Bind<RulesMenuChoiceStream>();
  const ui::LazyPanel dialog = host.AddLazyPanel({.name = "RulesDialog"}, BuildRulesDialog);
  host.AddMenuRow({"Rules", ui::icons::kTutorial, "BURGER_MENU_RULES", ui::RowShown::Offline})
      .button.onClick.Connect(host, [dialog] { dialog.Open(); });
}

}  // namespace zedivi::shell
