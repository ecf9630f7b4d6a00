#pragma once

// The least that lets the game go on where it waits for a feature that it does not have yet.

namespace zedivi::app {

struct LobbyParts;

/// Call it last: it also ends each wait of the lobby's start that nothing else attends to.
void AddPendingLobbySteps(LobbyParts& parts);

}  // namespace zedivi::app
