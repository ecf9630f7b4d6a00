#pragma once

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::signin {
class FacebookWrapperAPI;
}

namespace zedivi::lobby {

/// The streams and controllers that the lobby's features share.
struct LobbyInstaller {
  void InstallBindings(Container& container) const;

  /// The social network's wrapper, whose state outlives the scenes; the lobby binds that one instance.
  signin::FacebookWrapperAPI* FacebookWrapperApi = nullptr;
};

}  // namespace zedivi::lobby
