#pragma once

#include <memory>

#include "clubs/coat_of_arms/materials.h"
#include "engine/di/container.h"

namespace zedivi::clubs {

/// The coat-of-arms service of a scene: the packs, the materials and their pools, the fetch of unknown clubs' batches
/// and the editor's pictures.
struct CoatOfArmInstallerSO {
  void InstallBindings(Container& container) const;

  /// What the materials are made from.
  std::shared_ptr<CoatOfArmShader> shaderCoatOfArm = std::make_shared<CoatOfArmShader>();
  /// What an empty layer shows: nothing.
  Sprite textureInvisible = Sprite::FromBitmap(Bitmap(1, 1), kTextureInvisible);
};

/// The fetch's calls, in the lobby; the table's background makes its own.
struct ClubsCoatOfArmSceneInstallerSO {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs
