#pragma once

#include "engine/scene/node.h"

namespace zedivi::clubs::discovery {

/// The search section's nodes, its list and its behaviour, under the section's node.
void BuildSearchSection(Node& section);

}  // namespace zedivi::clubs::discovery
