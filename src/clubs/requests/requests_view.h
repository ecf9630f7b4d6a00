#pragma once

#include "engine/scene/node.h"
#include "ui/screen_host.h"

namespace zedivi::clubs {

/// The screen of the join requests, over the clubs screen.
void BuildJoinRequestsCanvas(ui::ScreenHost& host);
/// The members section's way to the join requests, with its count.
void BuildClubApplicationsButton(Node& parent, const Placement& placement);
/// The count of the join requests on the members tab.
void BuildJoinRequestsTabBadge(Node& tab);

/// The canvas of the invitations, over the clubs screen.
void BuildRecruitRequestsCanvas(ui::ScreenHost& host);
/// The search section's way to the invitations, with their count.
void BuildRecruitButton(Node& parent, const Placement& placement);
/// The count of the invitations on the search tab.
void BuildRecruitTabBadge(Node& tab);

}  // namespace zedivi::clubs
