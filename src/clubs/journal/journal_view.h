#pragma once

#include "engine/scene/node.h"

// The journal section of the player's club: the summary of the club's boosters over the journal, and the tab's badge.

namespace zedivi::clubs::journal {

void BuildJournalSection(Node& journal);
/// The count of unseen entries, over the journal tab's corner.
void BuildJournalTabBadge(Node& tab);

}  // namespace zedivi::clubs::journal
