#pragma once

namespace zedivi::ui {
class ScreenHost;
}  // namespace zedivi::ui

namespace zedivi::ads {

/// The ads in the lobby: their views, the game-mode screen's banner, the period without ads that each start answer
/// tells, and the movie tickets that the message center offers among its gifts. The lobby answers `IRoomChoice`,
/// `ILobbyAdsInfo`, the navigation takes the banner's gate, and the message center is installed before.
void InstallLobbyAds(ui::ScreenHost& host);

}  // namespace zedivi::ads
