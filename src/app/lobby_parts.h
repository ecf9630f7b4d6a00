#pragma once

#include "lobby/lobby_parts.h"

namespace zedivi::app {

using lobby::LobbyParts;

/// The Grand Slam: its information for the rooms and the strip, and the result that waits.
void AddGrandSlam(LobbyParts& parts);

}  // namespace zedivi::app
