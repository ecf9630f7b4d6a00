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
      back = BuildScreenHost(scene, *popups, "LOBBY_QUIT_QUESTION").backKey;
      build(scene);
    });
    Frames();
  }

  /// Fails on a key missing from the texts that this test has made missing, unless it is one of its `standIns`.
  void TearDown() override {
    std::vector<std::string> missing;
    std::ranges::set_difference(LocalizationManager::Instance().MissingKeys(), missingBefore_,
                                std::back_inserter(missing));
    std::erase_if(missing, [this](const std::string& key) { return standIns.contains(key); });
    EXPECT_THAT(missing, testing::IsEmpty());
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

  /// Texts that are no keys, which a popup shows as they are and warns of.
  std::set<std::string> standIns;
  drive::Player player{host};
  Ref<Node> root;
  Ref<PopupManager> popups;
  Ref<AndroidBackButtonManagerScript> back;
  Diary heard;

 private:
  /// A key warned of once stays in the list for the rest of the run.
  const std::set<std::string> missingBefore_ = LocalizationManager::Instance().MissingKeys();
};

}  // namespace zedivi::ui
