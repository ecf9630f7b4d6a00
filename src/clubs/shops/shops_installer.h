#pragma once

#include "engine/di/container.h"

namespace zedivi::clubs::shops {

/// The boosters shop's streams and controllers, in their start order.
struct ClubsBoostersShopInstallerSO {
  static void InstallBindings(Container& container);
};

/// The licence-pack shop's streams and controllers, in their start order.
struct ClubsLicencePackShopInstallerSO {
  static void InstallBindings(Container& container);
};

/// The boosters information's controller and its opening stream.
struct ClubsBoostersInfosInstallerSO {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs::shops
