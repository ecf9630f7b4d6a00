#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace zedivi::table {

class AllCardSpriteScript;
class CardPanelScript;
class CardStackScript;
class ContractHistoryScript;
class ContractScript;
class DealerTokenScript;
class DealingMachine;
class DeckScript;
class EndPopupScript;
class InGameMenuButtonsExposer;
class LastTrickScript;
class MenuTopInGameScript;
class NewEndPopupScript;
class PlayerPanelScript;
class ReturnToDeckMachine;
class ScorePanelScript;
class SendBetsToJackpotScript;
class StartGamePopupScript;
class TrickReturnMachine;

/// All the table's views, wired among themselves. It is bound in the context, as is each view there is only one of.
class TableViews final : public Component {
 public:
  /// Null for a user who has no seat.
  PlayerPanelScript* PanelOfUser(const std::string& uid) const;

  Ref<AllCardSpriteScript> pool;
  Ref<DeckScript> deck;
  Ref<DealerTokenScript> dealer;
  Ref<CardStackScript> trick;
  // By local seat.
  std::vector<Ref<CardPanelScript>> hands;
  std::vector<Ref<PlayerPanelScript>> panels;

  Ref<DealingMachine> dealing;
  Ref<TrickReturnMachine> trickReturn;
  Ref<ReturnToDeckMachine> returnToDeck;

  Ref<ScorePanelScript> score;
  Ref<SendBetsToJackpotScript> bets;
  Ref<LastTrickScript> lastTrick;
  Ref<MenuTopInGameScript> topMenu;
  Ref<InGameMenuButtonsExposer> buttons;

  Ref<ContractScript> contract;
  Ref<ContractHistoryScript> contractHistory;
  Ref<StartGamePopupScript> startPopup;
  Ref<EndPopupScript> roundPopup;
  Ref<NewEndPopupScript> gameOverPopup;

  /// Inside the safe area, over the cards and the seats and under the table's popups: for further panels.
  Ref<Node> panelLayer;

  /// A trick's fourth card has landed.
  Event<> trickLanded;
  /// The score panel has come in, and has released the messages.
  Event<> scoreShown;
};

/// The context must provide the sound manager, the interfaces of game/providers.h, the trump resolver, the quit
/// provider, the room's settings and the streams of `InGameInstaller`.
TableViews& BuildTable(Node& root);

/// Adds the offer, the bubbles and the settlement of declarations: the bubbles and the settlement's popup wait for a
/// room of the variant with declarations. The context must provide their streams and the room's.
void BuildDeclarations(TableViews& views);

}  // namespace zedivi::table
