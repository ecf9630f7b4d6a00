#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::clubs::shops {

/// The boosters shop, the licence-pack shop and the boosters information: full-size panels over the clubs screen,
/// with their popups, their objects bound in the host's context.
void BuildClubShops(ui::ScreenHost& host);

}  // namespace zedivi::clubs::shops
