#pragma once

#include "engine/anim/tween.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "game/views/card_views.h"
#include "net/messengers.h"
#include "protocol/model/card.h"

namespace zedivi::table {

class AllCardSpriteScript;
class CardStackScript;
class DeckScript;

/// Where a card goes, in the world.
struct CardMove {
  Vec2 position;
  float rotation = 0;
  float scale = 1;
  Seconds time;
  Seconds delay{};
};

/// Starts the tweens of a card's move, replacing those under way, and gives the one that ends last.
Tween StartCardMove(Lifetime& owner, Node& card, const CardMove& move);
/// Moves a card, and holds the messages until it has landed; gives the tween that carries the move's callbacks. It
/// takes over the hold of a move that it replaces.
Tween MoveCard(Lifetime& owner, Node& card, const CardMove& move, Action landed = {},
               net::AbstractMessengerSO& messenger = net::GameMessenger());
/// Shows or hides the picture of a face or a back.
void ShowPicture(Node& card, bool shown);
/// A card's picture shows again as it starts into a hand or onto the trick.
void HideUntilMoved(Node& card);
/// A card drawn from the deck: one card fewer in it, and this one on it, at `scale`, hidden until it moves.
void DrawFromDeck(DeckScript& deck, const Node& cardDeckTransform, Node& card, float scale);

/// The three moves of a face card. `fromHand` tells where a card leaves from, which changes nothing of its move.
class CardAnimationScript final : public Component {
 public:
  void AnimatePlayCard(int slotId);
  void AnimateTrickOverCard(int player, bool fromHand);
  void AnimateReturnToDeckCard(bool fromHand);

  /// The ends of the moves, and the start of the play.
  void EnableImage(Node& card) const { ShowPicture(card, true); }
  void ResumeMessages(Node& card) const;
  void ReturnToGeneratedCards(Node& card) const;
  void AddToGeneratedCards(Node& card) const;

  /// A trick's fourth card has landed.
  Event<> readyEvent;
  /// Whose messages wait while the card moves.
  Ref<net::AbstractMessengerSO> messenger;
  /// Where the cards go once they have left the table.
  Ref<Node> GeneratedCards;
  /// Where the deck lies, and the card's own rectangle.
  Ref<Node> CardDeckTransform, CardTransform;
  Ref<DeckScript> deckScript;
  /// The trick, whose slots and scale the play takes.
  Ref<CardStackScript> CardStack;
  /// By local seat, where a won trick's cards go.
  std::vector<Ref<Node>> ScoreCardSlots;
  /// Where the cards of seats 1 to 3 come from, in that order.
  std::vector<Ref<Node>> OpponentHandSlots;
};

class HiddenCardAnimationScript final : public Component {
 public:
  void AnimateReturnToDeckCard(bool fromHand);
  void AddToGeneratedCards(Node& card) const;

  Ref<net::AbstractMessengerSO> messenger;
  /// Where the backs rest.
  Ref<Node> HiddenCards;
  Ref<Node> CardDeckTransform, CardTransform;
  Ref<DeckScript> deckScript;
};

/// One of the 32 face cards. One that may be played is edged in gold and stands out of the hand; the others in the
/// hand are veiled, over the tint that its colours give.
class CardScript final : public Component {
 public:
  void SetColor();
  void SetIsPlayable(bool playable);
  void SetIsTrump(bool trump);
  void SetIsPlayed();
  void OnClick() const;

  /// Read from the node's name as the scene is injected: 0, and no card, for a name without an id.
  int CardId = 0;
  protocol::Card CardObject;
  bool IsPlayable = false;
  bool IsTrump = false;
  /// The tints of a card that may be played and is trump, of one that may not and is trump, and of any other that may
  /// not; a card that may be played and is no trump shows as it is.
  Color TrumpColor = kWhite, IdleTrumpColor = kWhite, IdleColor = kWhite;
  Ref<Image> CardImage;
  /// Told of a tap on the card while it may be played.
  Ref<game::ICardClickReceiver> GameLogic;
  Ref<CardAnimationScript> CardAnimation;
  Ref<Node> edge, veil;
  Ref<Button> button;

 private:
  void MyInitialize() override;
  void ShowPlayable();
};

}  // namespace zedivi::table
