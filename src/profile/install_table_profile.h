#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::profile {

/// The players' profiles at the table: the player's own from their panel, another's from the panel about them, the
/// reports, with the account services and the spinner over everything that they wait with.
void InstallTableProfiles(ui::ScreenHost& host);

}  // namespace zedivi::profile
