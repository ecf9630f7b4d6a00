#pragma once

#include "engine/scene/node.h"

namespace zedivi::clubs {

/// The members tab: the licences, the list and the member menu, with the popups of the actions. `members` covers the
/// section's header band too, `bandHeight` high, where the licences and applications buttons stand; the list fills
/// what is below it.
void BuildMembersSection(Node& members, float bandHeight);

}  // namespace zedivi::clubs
