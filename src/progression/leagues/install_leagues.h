#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::progression {

/// The leagues: the screen of the player's group, the friends and each league's top, and a period's result, with the
/// leaderboard and the repositories that the events and the Grand Slam share.
void InstallLeagues(ui::ScreenHost& host);

}  // namespace zedivi::progression
