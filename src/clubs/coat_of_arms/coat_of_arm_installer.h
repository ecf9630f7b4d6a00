#pragma once

#include "engine/di/container.h"

namespace zedivi::clubs {

/// The coat-of-arms service of a scene: the packs, the materials and their pools, the fetch of unknown clubs' batches
/// and the editor's pictures.
struct CoatOfArmInstallerSO {
  static void InstallBindings(Container& container);
};

/// The fetch's calls, in the lobby; the table's background makes its own.
struct ClubsCoatOfArmSceneInstallerSO {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs
