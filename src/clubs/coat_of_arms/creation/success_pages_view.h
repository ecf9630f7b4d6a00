#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::clubs::creation {

/// The new president's three pages, a full-size panel built at their first showing, with their pages' controller in
/// its own context; the scene's `SuccessPagesPanel` holds it.
void InstallClubCreationSuccessPages(ui::ScreenHost& host);

}  // namespace zedivi::clubs::creation
