#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::clubs::shops {

/// The boosters shop, the licence-pack shop and the boosters information: full-size panels over the clubs screen,
/// with their popups, each built at its first opening in a context of its own.
void BuildClubShops(ui::ScreenHost& host);

}  // namespace zedivi::clubs::shops
