#pragma once

#include "game/providers.h"
#include "game/views/card_views.h"
#include "table/cards/card.h"

namespace zedivi::table {

/// The cards in the middle of the table: a trick, or the turned card. Seats are local.
class CardStackScript final : public Component, public Implements<game::ITrick> {
 public:
  void AddCard(int id, int playerId, bool fromDeck) override;
  int GetCardCount() const { return static_cast<int>(cards_.size()); }
  // In the order of play.
  const std::vector<Ref<CardScript>>& GetCards() const { return cards_; }
  const std::vector<int>& GetPlayersOrder() const { return playerIds_; }

  /// Forgets the cards; with `resetCardTransform` they leave the table too.
  void Empty(bool resetCardTransform) override;
  /// The card stays in the stack until that is emptied.
  void ReturnNextCardToDeck();
  void ReturnNextCardToScoreIcon(int playerID);
  /// Puts every card of the game away.
  void Clear() override;

  float CardScale = 1;
  /// Where each seat's card lands.
  std::vector<Ref<Node>> PlayerCardTransformList;
  /// Where the deck lies, and where the cards go back to once the trick is put away.
  Ref<Node> cardDeckTransform, GeneratedCards;

 private:
  bool HasCardToReturn() const;

  Inject<AllCardSpriteScript> allCards_;
  Inject<DeckScript> deckScript_;
  Inject<protocol::IIsTrumpResolver> isTrumpResolver_;
  std::vector<Ref<CardScript>> cards_;
  std::vector<int> playerIds_;
};

/// With a place at each seat, by local seat, to which the seat's won cards go.
CardStackScript& BuildTrick(Node& parent, std::vector<Ref<Node>>& seatSlots);

}  // namespace zedivi::table
