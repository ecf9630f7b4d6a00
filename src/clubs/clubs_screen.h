#pragma once

#include "animbind/clubs_main_animator.h"
#include "engine/scene/node.h"
#include "ui/buttons/base_buttons.h"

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
/// objects bound in the host's context.
ClubsScreen InstallClubsScreen(ui::ScreenHost& host);

}  // namespace zedivi::clubs
