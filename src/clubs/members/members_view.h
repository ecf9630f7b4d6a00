#pragma once

#include "engine/scene/node.h"

namespace zedivi::clubs {

/// The members tab: the licences, the list and the member menu, with the popups of the actions.
void BuildMembersSection(Node& members);

}  // namespace zedivi::clubs
