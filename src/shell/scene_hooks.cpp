/*
 * Follows scene changes for the whole project through two controllers, one that switches the
 * screen's sleep and one that records the last unloaded index for ISceneUnloadedController.
 * Separately, it runs the installers listed for the platform.
 */
#include "shell/scene_hooks.h"

#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "foundation/session/const.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"

namespace zedivi::shell {
namespace {

class SceneLoadedController final : public AbstractController {
  void InitializeController() override {
    Scenes().sceneLoaded.Connect(*this, [](int index) {
      // The table never lets the screen sleep; elsewhere the system decides.
      const bool awake = index == Const::LevelInGame;
      // The host is called only on a change: going from one scene to another outside the table
      // leaves the setting alone.
      if (TheHost().ScreenKeptAwake() != awake) TheHost().KeepScreenAwake(awake);
    });
  }
};

class SceneUnloadedController final : public AbstractController, public Implements<ISceneUnloadedController> {
 public:
  int LastSceneUnloaded() const override { return lastSceneUnloadedIndex_; }

 private:
  void InitializeController() override {
    Scenes().sceneUnloaded.Connect(*this, [this](int index) { lastSceneUnloadedIndex_ = index; });
  }

  // Stays at -1 until a first scene is unloaded, so readers must expect an index that is no scene.
  int lastSceneUnloadedIndex_ = -1;
};

}  // namespace

void PlatformSpecificInstaller::InstallBindings(Container& container) const {
  // Goes through pointers, so the lists and their installers are not copied.
  for (const auto* list : {&androidSpecificAssetInstallers, &androidSpecificComponentInstallers}) {
    for (const Installer& install : *list) install(container);
  }
}

void SceneLoaderInstaller::InstallBindings(Container& project) {
  BindController<SceneLoadedController>(project);
  BindController<SceneUnloadedController>(project);
}

}  // namespace zedivi::shell
