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

/// What the lobby holds of the boosters information from its start: the clicks that open it, the one of its button to
/// the shop, and the latest of what it shows.
struct ClubsBoostersInfosInstallerSO {
  static void InstallBindings(Container& container);
};
/// The boosters information's own, in its context: its controller, its opening stream and its button to the shop.
void InstallBoosterInfosCanvas(Container& container);

}  // namespace zedivi::clubs::shops
