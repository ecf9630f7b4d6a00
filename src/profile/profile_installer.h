#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::profile {

/// The profiles of a scene: the player's own sheet and another player's, full-size panels of the host built at their
/// first opening, their popups, controllers and streams, the friends' and the chips history's services, and the avatar
/// menu. The scene binds the sound switches, and reads the own profile's options from `FriendsOnlineOptionStream` and
/// `OptionsReplayChoiceStream`.
struct PlayerProfileInstallerSO {
  static void InstallBindings(ui::ScreenHost& host);
};

}  // namespace zedivi::profile
