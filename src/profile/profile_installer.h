#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::profile {

/// The profiles of a scene: the player's own sheet and another player's, full-size panels of the host built at their
/// first opening, their controllers and their streams. The scene binds the transactions' answer stream and the sound
/// switches, and reads the own profile's options from `FriendsOnlineOptionStream` and `OptionsReplayChoiceStream`.
void InstallPlayerProfile(ui::ScreenHost& host);

}  // namespace zedivi::profile
