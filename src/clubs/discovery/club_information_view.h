#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::clubs::discovery {

/// Another club's information, a panel over the clubs screen, and the popups of its join requests.
void BuildClubInformation(ui::ScreenHost& host);

}  // namespace zedivi::clubs::discovery
