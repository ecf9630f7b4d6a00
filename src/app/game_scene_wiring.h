#pragma once

#include "table/table_scene.h"

namespace zedivi::app {

using table::GameScene;

/// The players' profiles: the player's own from their panel, another's from the panel about them, the reports; and
/// the banner gate, whose context is a profile over the table.
void WireProfile(const GameScene& scene, ui::ScreenHost& host);

}  // namespace zedivi::app
