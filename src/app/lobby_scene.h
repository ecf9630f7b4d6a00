/*
 * Declares the function that builds the lobby under a given root node.
 */
#pragma once

namespace zedivi::inline engine {
class Node;
}

namespace zedivi::app {

void BuildLobbyScene(Node& root);

}  // namespace zedivi::app
