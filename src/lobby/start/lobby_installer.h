#pragma once

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::lobby {

/// The streams and controllers that the lobby's features share.
struct LobbyInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::lobby
