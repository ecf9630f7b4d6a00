#include "app/game.h"

#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "engine/core/application.h"
#include "engine/scene/scenes.h"

namespace zedivi::app {
namespace {

void BuildTitleScene(Node& root) {
  root.Add<Shape>().SetColor(Color::Hex(0x126342));
  root.AddChild("Logo").Add<Text>("Zedivi", TextStyle{.font = Font::BlackItalic, .size = 92});
}

}  // namespace

void StartGame(Application& application, const LaunchOptions& options) {
  UseMainConfig(LoadShippedConfig(options.config));
  application.launchLink = options.link;
  Scenes().Register(0, "Loading", BuildTitleScene);
  Scenes().LoadNow(0);
}

}  // namespace zedivi::app
