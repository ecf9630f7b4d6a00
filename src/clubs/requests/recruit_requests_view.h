#pragma once

#include "engine/scene/node.h"
#include "ui/screen_host.h"

namespace zedivi::clubs {

/// The canvas of the invitations, over the clubs screen.
void BuildRecruitRequestsCanvas(ui::ScreenHost& host);
/// The search section's way to the invitations, with their count.
void BuildRecruitButton(Node& parent, const Placement& placement);
/// The count of the invitations on the search tab.
void BuildRecruitTabBadge(Node& tab);

}  // namespace zedivi::clubs
