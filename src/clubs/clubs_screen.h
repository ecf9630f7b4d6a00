#pragma once

#include <functional>
#include "animbind/clubs_main_animator.h"

#include "engine/scene/node.h"
#include "ui/buttons/base_buttons.h"

namespace zedivi::inline engine {
class Text;
}  // namespace zedivi::inline engine

namespace zedivi::ui {
class ScreenHost;
class KitButton;
}  // namespace zedivi::ui

namespace zedivi::clubs {

/// What the lobby wires of the clubs screen.
struct ClubsScreen {
  Ref<Node> launch;
  /// The burger menu's club entry.
  Ref<Button> entry;
};

/// The clubs screen, built late in a context of its own, the launch panel and the burger menu's entry, with their
/// objects bound in the host's context. `showBalance` is handed the header's chips label once the screen is built,
/// for the scene's chips counter to keep it written.
ClubsScreen InstallClubsScreen(ui::ScreenHost& host, std::function<void(Text&)> showBalance);

}  // namespace zedivi::clubs
