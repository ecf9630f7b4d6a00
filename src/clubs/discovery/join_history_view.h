#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::clubs::discovery {

/// An applier's history of clubs, a panel over the clubs screen and its join requests, built at the first request
/// of a history, and its error popup.
void BuildUserClubJoinHistory(ui::ScreenHost& host);

}  // namespace zedivi::clubs::discovery
