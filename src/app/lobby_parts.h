#pragma once

#include "lobby/lobby_parts.h"

namespace zedivi::app {

using lobby::LobbyParts;

/// The message center: the gifts to claim and the friend requests, from the top bar's gift button and the links.
void AddMessagesCenter(LobbyParts& parts);

}  // namespace zedivi::app
