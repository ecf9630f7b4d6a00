#pragma once

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::clubs::editor {

/// The editor's full-size panel, built at its first opening in a context of its own.
void InstallCoatOfArmEditor(ui::ScreenHost& host);

}  // namespace zedivi::clubs::editor
