#pragma once

#include "engine/scene/node.h"

namespace zedivi::table {

/// Veils the table while it races through a backlog of the game's messages.
Node& BuildResyncPanel(Node& parent);

}  // namespace zedivi::table
