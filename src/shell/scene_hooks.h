#pragma once

#include <vector>

#include "engine/core/function.h"
#include "foundation/streams/scene_loader.h"

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::shell {

/// Keeps the screen awake at the table, and remembers which scene was unloaded last.
struct SceneLoaderInstaller {
  static void InstallBindings(Container& project);
};

/// Runs, on whatever context it is given, the installers listed for the platform that the game is built for: the game
/// runs as the Android build, so the other two lists are only kept. Each list runs in its order, the asset
/// installers before the component installers.
struct PlatformSpecificInstaller {
  using Installer = Function<void(Container&)>;

  void InstallBindings(Container& container) const;

  std::vector<Installer> iOSSpecificAssetInstallers, iOSSpecificComponentInstallers;
  std::vector<Installer> androidSpecificAssetInstallers, androidSpecificComponentInstallers;
  std::vector<Installer> webGLSpecificAssetInstallers, webGLSpecificComponentInstallers;
};

}  // namespace zedivi::shell
