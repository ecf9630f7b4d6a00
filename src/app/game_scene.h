#pragma once

namespace zedivi::inline engine {
class Node;
}

namespace zedivi::app {

/// The table, online or offline, in the room that the settings name.
void BuildGameScene(Node& root);

}  // namespace zedivi::app
