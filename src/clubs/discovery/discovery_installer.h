#pragma once

#include "engine/di/container.h"

// Other clubs in the lobby's container, in the order in which they start.

namespace zedivi::clubs::discovery {

/// Another club's information: its requests and caches. The clubs' installer starts with them.
struct ClubInformationInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs::discovery
