#pragma once

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::shell {

/// Tells the lobby where the player comes from.
struct ISceneUnloadedController {
  virtual ~ISceneUnloadedController() = default;
  /// A scene's index, or -1 before any has been unloaded.
  virtual int LastSceneUnloaded() const = 0;
};

/// Also keeps the screen awake at the table, and slows the frames while the game is not in front.
struct SceneLoaderInstaller {
  static void InstallBindings(Container& project);
};

}  // namespace zedivi::shell
