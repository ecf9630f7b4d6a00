#pragma once

namespace zedivi::ui {
class ScreenHost;
}  // namespace zedivi::ui

namespace zedivi::clubs {

/// The clubs in the lobby: their screens and panels, their row of the burger menu with its badge and the menu button's,
/// the "/club" link, the club chat, the spinner's sources, and every stream and controller behind them, bound in the
/// host's context in the order in which they start.
void InstallClubs(ui::ScreenHost& host);

}  // namespace zedivi::clubs
