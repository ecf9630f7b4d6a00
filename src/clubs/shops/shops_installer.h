#pragma once

#include "engine/di/container.h"
#include "engine/scene/node.h"

namespace zedivi::ui {
struct PopupConfig;
}

namespace zedivi::clubs::shops {

/// The boosters shop, held by the lobby from its start, in the order in which it starts: the popups of a purchase's
/// end, the canvas's controllers, the catalogue, the entry points, the openings and closes, and the purchases. What
/// they use of the canvas and of the clubs screen reaches them once built.
struct ClubsBoostersShopInstallerSO {
  ui::PopupConfig& popupBuyBoosterSuccess;
  ui::PopupConfig& popupBuyBoosterFailed;

  void InstallBindings(Container& container) const;
};
/// The installer with its two popups, made under the given node.
ClubsBoostersShopInstallerSO AddClubsBoostersShopInstallerSO(Node& owner);

/// The licence-pack shop, held by the lobby from its start, in the order in which it starts: the popups of a
/// purchase's end, the canvas's controllers, the catalogue, the openings and closes, and the purchases. What they use
/// of the canvas, of the members section and of the join requests reaches them once built.
struct ClubsLicencePackShopInstallerSO {
  ui::PopupConfig& popupBuyLicencePackSuccess;
  ui::PopupConfig& popupBuyLicencePackFailed;

  void InstallBindings(Container& container) const;
};
/// The installer with its two popups, made under the given node.
ClubsLicencePackShopInstallerSO AddClubsLicencePackShopInstallerSO(Node& owner);
/// The boosters information, held by the lobby from its start: its controller, then its opening stream. What they
/// use of the canvas and of the clubs screen reaches them once built.
struct ClubsBoostersInfosInstallerSO {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs::shops
