#pragma once

#include "game/game_scene_parts.h"
#include "table/table_view.h"

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::table {

/// The question that leaving the table asks, whichever way the player asks to leave.
inline constexpr char kQuitQuestion[] = "INGAME_QUIT_CONFIRM";

/// What each step of the table's wiring starts from: the logic, and the views that it drives.
struct GameScene : game::GameSceneLogic {
  TableViews& view;
};

/// Hands the controller its views, its messenger, the spinner's caption and the popups.
void InstallController(const GameScene& scene);
/// The handlers of the room's messages, and the deck and the dealer's token that their events move.
void InstallHandlers(const GameScene& scene);
/// The home panel's "Leave", and the back key, which folds the home panel and the score before it asks.
void InstallLeaving(const GameScene& scene, ui::ScreenHost& host);
/// From the player's taps to the server.
void InstallRequests(const GameScene& scene);
/// The graphs that open and close a game.
void InstallStartAndEnd(const GameScene& scene);
/// Online, the start popup's "Invite" opens the friends to invite, who close as the game starts; and the server hears
/// of each change of the player's friends that the table makes.
void InstallInvitations(const GameScene& scene);
/// Phrases, emoji, and the panel behind a tap on another player; the back key folds the chat and closes that panel.
void InstallChat(const GameScene& scene, ui::ScreenHost& host);

}  // namespace zedivi::table
