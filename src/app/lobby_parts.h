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

namespace zedivi::app {

/// The lobby scene while it is assembled: what one feature's wiring needs of the others.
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

  Ref<lobby::LobbyLogicScript> logic;
  /// The graph of the start.
  animbind::AnimatorBinding<animbind::LobbyController> start;
  animbind::AnimatorBinding<animbind::LobbyBackgroundController> background;
  Ref<lobby::NavigationScript> navigation;
  Ref<lobby::GameModeScript> gameMode;
  lobby::GameModeView chooser;
  Ref<lobby::RoomsScreenScript> rooms;
  lobby::TopMenuView top;

  /// For the handlers of `LobbyMessenger()`. It is activated once the lobby is known to be online.
  Ref<Node> network;
  Ref<game::ConnectionScript> connection;
  Ref<net::ConfigureGameServerScript> configureGameServer;
};

/// The link to the lobby's server: handshake, reconnection, rooms, and a place in one.
void AddLobbyNetwork(LobbyParts& parts);
/// What is left of the last game: a seat to take back, or a result not yet seen.
void AddLastGame(LobbyParts& parts);
/// What the lobby tells or asks as it opens.
void AddLobbyPrompts(LobbyParts& parts);
/// The links and notifications that lead into the game.
void AddLobbyLinks(LobbyParts& parts);
/// The message center: the gifts to claim and the friend requests, from the top bar's gift button and the links.
void AddMessagesCenter(LobbyParts& parts);
/// The Grand Slam: its information for the rooms and the strip, and the result that waits.
void AddGrandSlam(LobbyParts& parts);
/// When an advertisement may show, and the notice before one.
void AddLobbyAdSlots(LobbyParts& parts);
/// The ads' views, and what the ads ask of the lobby: the room choice and the period without ads.
void AddLobbyAds(LobbyParts& parts);
/// The chips shop, its ways in from the top menu and the lobby, and the chest of a purchase.
void AddShop(LobbyParts& parts);

}  // namespace zedivi::app
