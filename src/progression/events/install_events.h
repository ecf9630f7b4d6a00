#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::progression {

/// The timed events: the running one's leaderboard, a finished one's result and the gift of one that begins, with
/// their burger row, their links and their turns in the lobby's start. After the leagues, whose leaderboard and strip
/// they share.
void InstallEvents(ui::ScreenHost& host);

}  // namespace zedivi::progression
