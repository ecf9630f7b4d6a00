#pragma once

#include "net/handler_scripts.h"

// The handlers of the room's channel, in five groups. They find the controller and the views in the node's context,
// and bind there the streams that they publish.

namespace zedivi::ui {
class PopupManager;
}

namespace zedivi::game {

class GameLogicScript;
struct IHand;

/// Each variant's answer fills the room's settings, hides the spinner, then calls `roomJoined`.
void AddJoinHandlers(Node& node, net::AbstractMessengerSO& messenger, Node& spinner, const Action& roomJoined);
/// Who comes and goes, the start, the reset after a game, and the server's errors. Gives the start's `ResetDeck`,
/// which the scene wires to the deck and the dealer's token.
Event<>& AddRoomHandlers(Node& node, GameLogicScript& game, ui::PopupManager& popups);
void AddBiddingHandlers(Node& node, net::AbstractMessengerSO& messenger);
/// From the deal to the end of the game. Gives the first Zedivi deal's `ShowDeck`, which the scene wires to the deck.
/// `playerCardPanel` is the local hand, whose playable cards the requests to play set.
Event<>& AddPlayHandlers(Node& node, net::AbstractMessengerSO& messenger, IHand& playerCardPanel);
void AddDeclarationHandlers(Node& node, net::AbstractMessengerSO& messenger, IHand& playerCardPanel);

}  // namespace zedivi::game
