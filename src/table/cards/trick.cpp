/*
 * Holds the cards in the middle of the table in two parallel lists: entry k of playerIds_ is the
 * seat that played entry k of cards_. AddCard appends to both and starts the card's flight, and
 * whatever removes a card has to remove its seat as well. BuildTrick makes the slots where cards
 * land and the places at the seats.
 */
#include "table/cards/trick.h"

#include "engine/core/log.h"
#include "table/cards/card_pool.h"
#include "table/cards/deck.h"
#include "table/view_support.h"

namespace zedivi::table {

void CardStackScript::AddCard(int id, int playerId, bool fromDeck) {
  if (playerId < 0 || playerId >= game::kSeatCount) {
    return LogWarning("CardStackScript - No seat is at {}: the card {} is left out of the trick", playerId, id);
  }
  CardScript* const found = allCards_->FindCard(id);
  if (!found) return;
  CardScript& card = *found;
  card.IsTrump = isTrumpResolver_->IsTrump(id);
  card.SetIsPlayed();
  if (fromDeck) DrawFromDeck(*deckScript_, *cardDeckTransform, card.GetNode(), DeckScript::kFaceCardScale);
  card.CardAnimation->AnimatePlayCard(playerId);
  // Raises the node that holds the card, not the card itself, so that the latest play comes last
  // among the slots.
  card.GetNode().Parent()->SetAsLastSibling();
  cards_.push_back(card);
  playerIds_.push_back(playerId);
}

void CardStackScript::Empty(bool resetCardTransform) {
  if (resetCardTransform) {
    for (const auto& card : cards_) AllCardSpriteScript::ResetCard(card->GetNode(), *GeneratedCards);
  }
  cards_.clear();
  playerIds_.clear();
}

bool CardStackScript::HasCardToReturn() const {
  if (cards_.empty()) LogError("Return Next Card To Deck : Tried to return card but there was none...");
  return !cards_.empty();
}

void CardStackScript::ReturnNextCardToDeck() {
  if (HasCardToReturn()) cards_.front()->CardAnimation->AnimateReturnToDeckCard(false);
}

void CardStackScript::ReturnNextCardToScoreIcon(int playerID) {
  if (!HasCardToReturn()) return;
  cards_.front()->CardAnimation->AnimateTrickOverCard(playerID, false);
  cards_.erase(cards_.begin());
  playerIds_.erase(playerIds_.begin());
}

void CardStackScript::Clear() {
  // The pool puts its cards away by itself, so Empty only has to forget them and is told not to
  // reset each one.
  allCards_->Reset();
  Empty(false);
  TrumpColor = nullptr;
}

CardStackScript& BuildTrick(Node& parent, std::vector<Ref<Node>>& seatSlots) {
  struct Landing {
    Vec2 offset;
    float tilt;
  };
  // A pinwheel: the partner's card and the player's own stand side by side, so that no card hides another's index,
  // and the band between the partner's name and the raised hand holds them.
  constexpr Landing kLandings[] = {{{64, -60}, 2}, {{-192, -4}, 4}, {{-64, 52}, -1}, {{192, -4}, -4}};

  Node& node = parent.AddChild("Trick");
  auto& stack = AddBound<CardStackScript>(node);
  stack.CardScale = theme::kTrickCardScale / theme::kHandCardScale;
  for (int seat = 0; seat < game::kSeatCount; ++seat) {
    Node& slot = node.AddChild(fmt::format("Slot{}", seat), Centered(kTableCentre + kLandings[seat].offset, {}));
    slot.SetRotation(kLandings[seat].tilt);
    // Pushed in seat order, so that the index is the local seat. Seat 1 lands 192 to the left of
    // the centre, tilted by 4.
    stack.PlayerCardTransformList.push_back(slot);
    seatSlots.push_back(node.AddChild("Seat", AtSeat(seat, {}, {})));
  }
  return stack;
}

}  // namespace zedivi::table
