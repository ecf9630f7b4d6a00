#pragma once

#include "engine/di/container.h"
#include "engine/scene/node.h"

namespace zedivi::ui {
struct PopupConfig;
}

namespace zedivi::clubs::shops {

/// What the lobby holds of the boosters shop from its start: the popups of a purchase's end, the purchases, and the
/// streams of the shop that the lobby hears.
struct ClubsBoostersShopInstallerSO {
  ui::PopupConfig& popupBuyBoosterSuccess;
  ui::PopupConfig& popupBuyBoosterFailed;

  void InstallBindings(Container& container) const;
};
/// The installer with its two popups, made under the given node.
ClubsBoostersShopInstallerSO AddClubsBoostersShopInstallerSO(Node& owner);
/// The boosters shop's own, in its context and in their start order: its catalogue and its list.
struct BoostersShopCanvasInstaller {
  static void InstallBindings(Container& container);
};

/// What the lobby holds of the licence-pack shop from its start: the popups of a purchase's end, the purchases, and
/// the streams of the shop that the lobby hears.
struct ClubsLicencePackShopInstallerSO {
  ui::PopupConfig& popupBuyLicencePackSuccess;
  ui::PopupConfig& popupBuyLicencePackFailed;

  void InstallBindings(Container& container) const;
};
/// The installer with its two popups, made under the given node.
ClubsLicencePackShopInstallerSO AddClubsLicencePackShopInstallerSO(Node& owner);
/// The licence-pack shop's own, in its context and in their start order: its catalogue and its list.
struct LicencePackShopCanvasInstaller {
  static void InstallBindings(Container& container);
};

/// What the lobby holds of the boosters information from its start: the clicks that open it, the one of its button to
/// the shop, and the latest of what it shows.
struct ClubsBoostersInfosInstallerSO {
  static void InstallBindings(Container& container);
};
/// The boosters information's own, in its context: its controller, its opening stream and its button to the shop.
struct BoosterInfosCanvasInstaller {
  static void InstallBindings(Container& container);
};

/// In the clubs screen's context: its buttons that open the two shops and the boosters information, and the boosters
/// shop's entry points in its header.
struct ShopOpenersInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs::shops
