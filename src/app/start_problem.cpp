/*
 * Opens a small window that says why the game cannot start, and returns once the player has closed
 * it. ShowStartProblem makes a temporary data folder, runs a host and an application on it with a
 * single scene, and removes the folder afterwards. BuildStartProblem fills that scene with a
 * dialog whose button quits the application.
 */
#include "app/start_problem.h"

#include <stdlib.h>

#include "engine/canvas/screen.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/host/window_host.h"
#include "engine/scene/scenes.h"
#include "foundation/localization/localization_manager.h"
#include "ui/kit.h"

namespace zedivi::app {

void BuildStartProblem(Node& root, std::string_view key, const std::filesystem::path& folder) {
  LocalizationManager::Instance().RetrieveDeviceOrForcedLanguage();
  ui::Felt(root);
  Node& panel = ui::Dialog(root);
  ui::Label(panel, "Title", "Zedivi", ui::theme::kTitle, Centered({100, 36}));
  ui::Paragraph(panel, "Message", Localize(key, {{"%FOLDER%", folder.string()}}));
  Node& buttons = ui::Row(panel, "Buttons", Centered({ui::kButtonSize.x, ui::kButtonSize.y}));
  ui::TextButton(buttons, "Ok", Localize("COMMON_OK"), ui::ButtonLook::Primary, Centered(ui::kButtonSize))
      .Clicked()
      .Connect(root, [] { Application::Current().Quit(); });
}

void ShowStartProblem(std::string_view key, const std::filesystem::path& folder) {
  HostSettings settings = DesktopSettings("zedivi");
  // The window keeps nothing, and must not touch the data folder that it speaks of: it runs on an empty one.
  std::string own = (std::filesystem::temp_directory_path() / "zedivi-XXXXXX").string();
  // mkdtemp rewrites the X's in place, so own holds the real folder name from here on.
  if (!mkdtemp(own.data())) return;
  settings.dataFolder = own;
  try {
    WindowHost host(std::move(settings), "Zedivi");
    Application application(host);
    host.Run(application, [&] {
      TheScreen().SetLeastPixels({.text = ui::theme::kLeastTextPixels, .touch = ui::theme::kLeastTouchPixels});
      Scenes().Register(0, "StartProblem", [&](Node& root) { BuildStartProblem(root, key, folder); });
      Scenes().LoadNow(0);
    });
  } catch (const std::exception& error) {
    // The terminal has been told already.
    LogDebug("The window could not tell why the game does not start: {}", error.what());
  }
  // Host and application are destroyed by now, so neither uses the folder any more. The overload
  // with an error code keeps a failed removal from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(own, ignored);
}

}  // namespace zedivi::app
