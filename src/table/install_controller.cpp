/*
 * Joins the game logic to the views it drives and registers the handlers for the room, bidding,
 * play and declarations, with the events that show or reset the deck and reset the dealer's token.
 */
#include "game/handlers/handlers.h"
#include "table/bidding/contract_history.h"
#include "table/cards/deck.h"
#include "table/cards/hand.h"
#include "table/seats/player_panel.h"
#include "table/table_scene.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/spinner.h"

namespace zedivi::table {

void InstallController(const GameScene& scene) {
  game::GameLogicScript& game = scene.game;
  const TableViews& view = scene.view;
  game.messenger = scene.messenger;
  // The copy does not grow its target, so PlayerPanelList must already have a slot for each panel.
  std::ranges::copy(view.panels, game.PlayerPanelList.begin());
  // Hand 0 is kept apart from the rest, so there must be at least one; with four hands, 1 to 3 go
  // to OthersCardPanel.
  game.PlayerCardPanel = view.hands[0];
  game.OthersCardPanel = {view.hands.begin() + 1, view.hands.end()};
  game.spinnerCaption = scene.spinner.textSpinner;
  game.canvasRect = view.GetNode();
  game.ShowDeck.Connect(*view.deck, &DeckScript::ShowDeck);
  game.ShowPopup.Connect(scene.popups, &ui::PopupManager::ShowPopup);
  view.contractHistory->gameLogic = game;
}

void InstallHandlers(const GameScene& scene) {
  const TableViews& view = scene.view;
  Event<>& resetDeck = game::AddRoomHandlers(scene.logic, scene.game, scene.popups);
  resetDeck.Connect(*view.deck, &DeckScript::ResetDeck);
  // Any seat may open a new game.
  resetDeck.Connect(*view.dealer, &DealerTokenScript::Reset);
  game::AddBiddingHandlers(scene.logic, scene.messenger);
  game::AddPlayHandlers(scene.logic, scene.messenger, *view.hands[0]).Connect(*view.deck, &DeckScript::ShowDeck);
  game::AddDeclarationHandlers(scene.logic, scene.messenger, *view.hands[0]);
}

}  // namespace zedivi::table
