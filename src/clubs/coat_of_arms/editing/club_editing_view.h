#pragma once

#include "engine/scene/node.h"

namespace zedivi::clubs::editing {

/// The edit section of the own club, in the my-club panel's node for it, with its objects bound in its context.
void BuildEditClubSection(Node& edit);

}  // namespace zedivi::clubs::editing
