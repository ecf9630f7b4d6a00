#pragma once

// The ids under which the lobby binds the shops' and the purchases' notices, which the wheel and the clubs' shops
// show too.

namespace zedivi::shop {

/// A catalogue that could not be had, shared by the chips shop and the clubs' shops.
inline constexpr char kPopupShopNotReceived[] = "PopupShopNotReceived";
inline constexpr char kPopupBuyShopConfirmed[] = "PopupBuyShopConfirmed";
inline constexpr char kPopupBuyMultipassConfirmed[] = "PopupBuyMultipassConfirmed";
inline constexpr char kPopupErrorValidationShop[] = "PopupErrorValidationShop";
inline constexpr char kPopupShopWheelAlreadyTaken[] = "PopupShopWheelAlreadyTaken";
inline constexpr char kPopupWheelPremiumRestoreConfirmed[] = "PopupConfigBuyWheelPremiumRestoreConfirmed";

}  // namespace zedivi::shop
