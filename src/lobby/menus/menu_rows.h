#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/scroll/scroll_view.h"
#include "ui/kit.h"

// What the burger menu and the home panel are made of.

namespace zedivi::lobby {

struct DropMenu {
  /// The veil around the panel.
  Button& outside;
  Node& column;
  /// What moves the rows, when the screen is too short for them.
  ScrollView& scroll;
};

/// Adds an inactive "Content", whose "Panel" hangs below the upper right corner and is as high as its rows, which
/// scroll on a screen too short for them, with a bar at their right that shows only then.
DropMenu BuildDropMenu(Node& root);
struct MenuEntry {
  Button& button;
  Text& icon;
};

/// A pictogram and a label, which light up under the pointer.
MenuEntry BuildMenuEntry(Node& column, std::string name, const char* glyph, std::string_view labelKey);
inline Button& AddMenuEntry(Node& column, std::string name, const char* glyph, std::string_view labelKey) {
  return BuildMenuEntry(column, std::move(name), glyph, labelKey).button;
}
void AddMenuDivider(Node& column);

}  // namespace zedivi::lobby
