#pragma once

#include "engine/scene/node.h"
#include "ui/screen_host.h"

namespace zedivi::clubs {

/// The ranking section, in the clubs screen's sections.
void BuildClubsTopSection(Node& section);
/// The presentation of the ranking, over the clubs screen.
void BuildClubsTopPresentation(ui::ScreenHost& host);

}  // namespace zedivi::clubs
