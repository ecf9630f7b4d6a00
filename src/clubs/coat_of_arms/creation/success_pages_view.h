#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::clubs::creation {

/// The new president's three pages, a full-size panel whose objects are bound in the host's context.
void InstallClubCreationSuccessPages(ui::ScreenHost& host);

}  // namespace zedivi::clubs::creation
