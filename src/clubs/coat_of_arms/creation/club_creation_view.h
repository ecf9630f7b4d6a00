#pragma once

#include "engine/scene/node.h"

namespace zedivi::clubs::creation {

/// The creation panel of a player without a club, in the my-club panel's node for it, with its objects bound in its
/// context.
void BuildCreateClubSection(Node& create);

}  // namespace zedivi::clubs::creation
