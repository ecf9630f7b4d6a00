#pragma once

#include "lobby/lobby_parts.h"

namespace zedivi::app {

using lobby::LobbyParts;

/// The message center: the gifts to claim and the friend requests, from the top bar's gift button and the links.
void AddMessagesCenter(LobbyParts& parts);
/// The Grand Slam: its information for the rooms and the strip, and the result that waits.
void AddGrandSlam(LobbyParts& parts);

}  // namespace zedivi::app
