#pragma once

namespace zedivi::inline engine {
class Node;
}

namespace zedivi::ui {
class ScreenHost;
struct PopupConfig;
}  // namespace zedivi::ui

namespace zedivi::shop {

/// The shop in the lobby: the chips shop's panel, opened by the scene's `IWantToGoToShopStream` and the "/shop" and
/// "/classicshop" links; the chest's full-screen animation; the flash sale's tag on the top bar's shop button; and the
/// special offer's popup, fed by the start answer, with the controller behind the top bar's offer button.
void InstallLobbyShop(ui::ScreenHost& host);
/// The description of the special offer's popup, which outlives the scenes on `owner`.
ui::PopupConfig& AddShopPromotionPopupConfig(Node& owner);

}  // namespace zedivi::shop
