#pragma once

#include "game/game_logic_script.h"
#include "table/table_view.h"

namespace zedivi::ui {
class ScreenHost;
class PopupManager;
class SpinnerScript;
}  // namespace zedivi::ui

namespace zedivi::app {

/// What each step of the table's wiring starts from.
struct GameScene {
  /// Holds the handlers and the senders.
  Node& logic;
  net::AbstractMessengerSO& messenger;
  game::GameLogicScript& game;
  table::TableViews& view;
  ui::PopupManager& popups;
  ui::SpinnerScript& spinner;
};

/// From the first connection to a seat in the room, and what happens when that or the connection fails.
void WireConnection(const GameScene& scene);
/// From the player's taps to the server.
void WireRequests(const GameScene& scene);
/// The graphs that open and close a game.
void WireStartAndEnd(const GameScene& scene);
/// Phrases, emoji, and the panel behind a tap on another player; the back key folds the chat and closes that panel.
void WireChat(const GameScene& scene, ui::ScreenHost& host);

}  // namespace zedivi::app
