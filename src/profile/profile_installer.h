#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::profile {

/// The profiles of a scene: the player's own sheet, a full-size panel of the host, its controller and its streams.
/// The scene binds the transactions' answer stream and the sound switches.
void InstallPlayerProfile(ui::ScreenHost& host);

}  // namespace zedivi::profile
