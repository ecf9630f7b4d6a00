#pragma once

#include "engine/di/container.h"

// Other clubs in the lobby's container, in the order in which they start.

namespace zedivi::clubs::discovery {

/// Another club's information: its requests, caches and canvas. The clubs' installer starts with them.
void InstallClubInformation(Container& container);

}  // namespace zedivi::clubs::discovery
