#pragma once

namespace zedivi::inline engine {
class Container;
class Node;
}  // namespace zedivi::inline engine

namespace zedivi::web {

/// The project context's share: the server clock, the transports and the network's availability.
struct WebInstaller {
  static void InstallBindings(Container& project);
};

}  // namespace zedivi::web
