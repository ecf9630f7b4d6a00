#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::progression {

/// The Grand Slam in the lobby: its information for the rooms and the strip, its popup from its rooms, its
/// leaderboards from the strip, the burger's row and the popup, and the result that waits at the start.
void InstallGrandSlam(ui::ScreenHost& host);

}  // namespace zedivi::progression
