#pragma once

// The least that lets the game go on where it waits for a feature that it does not have yet.

namespace zedivi::inline engine {
class Node;
}

namespace zedivi::app {

/// In place of the lobby: the two games against the computer.
void BuildOfflineChooser(Node& root);

}  // namespace zedivi::app
