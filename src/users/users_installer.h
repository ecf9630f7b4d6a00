#pragma once

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::users {

/// The project context's share: the user cache, the avatar cache, the frame shop and the default avatar.
struct UsersDataInstaller {
  /// The game's own picture of a player who has none, bound under "DefaultAvatarSprite".
  static constexpr char defaultUserAvatarSprite[] = "avatars/default";

  static void InstallBindings(Container& project);
};

}  // namespace zedivi::users
