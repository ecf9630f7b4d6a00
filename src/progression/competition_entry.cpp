/*
 * Adds the competitions' trophy row to the burger menu, marked to show only online.
 */
#include "progression/competition_entry.h"

#include "ui/icons.h"
#include "ui/screen_host.h"

namespace zedivi::progression {

void AddEventOrGrandSlamRow(ui::ScreenHost& host) {
  host.AddMenuRow({ui::kEventOrGrandSlamRow, ui::icons::kTrophy, "BURGER_MENU_ZEDIVI_TOUR", ui::RowShown::Online});
}

}  // namespace zedivi::progression
