#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::profile {

/// The player's own profile in the lobby: the portraits of the top bar and the burger menu open it, as do its rows
/// "Options" and "Mail" and its links, with the services and the waits that it needs.
void InstallOwnProfile(ui::ScreenHost& host);

}  // namespace zedivi::profile
