#pragma once

#include "analytics/kits/push_handler.h"
#include "animbind/lobby_background_controller.h"
#include "animbind/lobby_controller.h"
#include "game/connection/connection_scripts.h"
#include "lobby/menus/navigation.h"
#include "lobby/menus/top_menu.h"
#include "lobby/rooms/canvas_rooms.h"
#include "lobby/rooms/game_mode_panel.h"
#include "lobby/start/lobby_logic_script.h"
#include "net/configure_game_server.h"
#include "shell/lobby_loading_text.h"
#include "ui/back_button.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"
#include "ui/widgets/input_disabler.h"

namespace zedivi::lobby {

class PrivateRoomsScript;

/// The lobby scene while it is assembled: what the lobby's own parts need of each other.
struct LobbyParts {
  Node& root;
  /// The safe area, which holds the screens.
  Ref<Node> screens;
  Ref<ui::PopupManager> popups;
  /// Where each screen registers: its place in the navigation, the back key and the burger menu.
  Ref<ui::ScreenHost> host;
  Ref<ui::AndroidBackButtonManagerScript> backKey;
  Ref<ui::InputDisablerScript> inputDisabler;
  Ref<ui::SpinnerScript> spinner, spinnerTopMost;
  Ref<shell::LobbyLoadingTextScript> loadingText;
  Ref<analytics::FirebaseHandlerScript> pushHandler;

  Ref<LobbyLogicScript> logic;
  /// The graph of the start.
  animbind::AnimatorBinding<animbind::LobbyController> start;
  animbind::AnimatorBinding<animbind::LobbyBackgroundController> background;
  Ref<NavigationScript> navigation;
  Ref<GameModeScript> gameMode;
  GameModeView chooser;
  Ref<RoomsScreenScript> rooms;
  TopMenuView top;

  /// For the handlers of `LobbyMessenger()`. It is activated once the lobby is known to be online.
  Ref<Node> network;
  Ref<game::ConnectionScript> connection;
  Ref<net::ConfigureGameServerScript> configureGameServer;
  /// The seats in friends' private rooms, which the invitations and their notifications ask for.
  Ref<PrivateRoomsScript> privateRooms;
};

/// What every part of the lobby relies on: the hall, the frame with the popups, the host and the spinners, the
/// lobby's logic, and the screens of the rooms, the game chooser and the top menu in the navigation.
void InstallLobbyFrame(LobbyParts& parts);
/// The sign-in's screens in the navigation, and what the sign-in tells the lobby.
void InstallLobbySignIn(LobbyParts& parts);
/// The steps of the lobby's start graph.
void InstallLobbyStart(LobbyParts& parts);
/// The screen leaves, then the top menu, and the hall turns into the felt.
void InstallWayToTable(LobbyParts& parts);
/// The link to the lobby's server: handshake, reconnection, rooms, and a place in one.
void InstallLobbyNetwork(LobbyParts& parts);
/// What is left of the last game: a seat to take back, or a result not yet seen.
void InstallLastGame(LobbyParts& parts);
/// What the lobby tells or asks as it opens.
void InstallLobbyPrompts(LobbyParts& parts);
/// The links and notifications that lead into the game.
void InstallLobbyLinks(LobbyParts& parts);

}  // namespace zedivi::lobby
