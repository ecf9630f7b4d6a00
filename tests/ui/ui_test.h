#pragma once

#include <cstdlib>

#include "foundation/localization/localization_manager.h"
#include "player/player.h"
#include "support/engine_test.h"
#include "ui/back_button.h"
#include "ui/kit.h"
#include "ui/screen_host.h"

namespace zedivi::ui {

/// A scene with the popups, the screens' host and its back key, and a diary of what its listeners heard.
class UiTest : public EngineTest {
 protected:
  using Diary = std::vector<std::string>;

  void Open(const SceneBuilder& build = [](Node&) {}) {
    root = LoadScene([&](Node& scene) {
      scene.Add<Shape>(ShapeStyle{.fill = {theme::kPanel, theme::kNight}});
      popups = BuildPopups(scene);
      back = BuildScreenHost(scene, *popups, "Quit the game?").backKey;
      build(scene);
    });
    Frames();
  }

  void TearDown() override {
    EXPECT_THAT(LocalizationManager::Instance().MissingKeys(), testing::IsEmpty());
    EngineTest::TearDown();
  }

  Action Note(std::string line) {
    return [this, line] { heard.push_back(line); };
  }
  Diary TakeHeard() { return std::exchange(heard, {}); }

  /// Notes its close event and its answers under that name.
  template <class Config>
  Config& Watch(Config& config, std::string name) {
    config.AddOnCloseFunction(owner, Note(name + " closed"), false);
    if constexpr (requires { config.onAnswer; }) {
      config.AddOnAnswer(owner, [=, this](bool yes) { heard.push_back(name + (yes ? " yes" : " no")); });
    }
    return config;
  }

  /// ZEDIVI_SHOTS=folder keeps the pictures.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("ZEDIVI_SHOTS")) player.Shot(std::filesystem::path(folder) / (name + ".png"));
  }

  drive::Player player{host};
  Ref<Node> root;
  Ref<PopupManager> popups;
  Ref<AndroidBackButtonManagerScript> back;
  Diary heard;
};

}  // namespace zedivi::ui
