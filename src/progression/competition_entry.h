#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::progression {

/// Adds the burger menu's one row for the competitions, named after the running event or, without one, the Grand
/// Slam; the menu keeps what it shows.
void AddEventOrGrandSlamRow(ui::ScreenHost& host);

}  // namespace zedivi::progression
