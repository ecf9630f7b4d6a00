#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::clubs::editor {

/// The editor's full-size panel, its objects bound in the host's context.
void InstallCoatOfArmEditor(ui::ScreenHost& host);

}  // namespace zedivi::clubs::editor
