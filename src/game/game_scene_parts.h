#pragma once

#include "game/game_logic_script.h"

namespace zedivi::ui {
class PopupManager;
class SpinnerScript;
}  // namespace zedivi::ui

namespace zedivi::game {

/// What the table scene's logic is wired from.
struct GameSceneLogic {
  /// Holds the handlers and the senders.
  Node& logic;
  net::AbstractMessengerSO& messenger;
  GameLogicScript& game;
  ui::PopupManager& popups;
  ui::SpinnerScript& spinner;
};

/// From the first connection to a seat in the room, and what happens when that or the connection fails.
void InstallConnection(const GameSceneLogic& scene);

}  // namespace zedivi::game
