#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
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

/// Moves a card, and holds the messages until it has landed. It takes over the hold of a move that it replaces.
void MoveCard(Lifetime& owner, Node& card, const CardMove& move, Action landed = {});
/// A card's picture shows again when its next move begins.
void HideUntilMoved(Node& card);

/// The three moves of a face card.
class CardAnimationScript final : public Component {
 public:
  void AnimatePlayCard(int slotId);
  void AnimateTrickOverCard(int player);
  void AnimateReturnToDeckCard();

  /// A trick's fourth card has landed.
  Event<> readyEvent;

 private:
  Inject<CardStackScript> cardStack_;
  Inject<DeckScript> deckScript_;
  Inject<AllCardSpriteScript> allCards_;
};

class HiddenCardAnimationScript final : public Component {
 public:
  void AnimateReturnToDeckCard();

 private:
  Inject<DeckScript> deckScript_;
  Inject<AllCardSpriteScript> allCards_;
};

/// One of the 32 face cards. One that may be played is edged in gold and stands out of the hand; the others in the
/// hand are veiled.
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
  Ref<Image> CardImage;
  Ref<CardAnimationScript> CardAnimation;
  Ref<Node> edge, veil;
  Ref<Button> button;
  /// With its id, and only when it may be played.
  Event<int> clicked;

 private:
  void MyInitialize() override;
  void ShowPlayable();
};

}  // namespace zedivi::table
