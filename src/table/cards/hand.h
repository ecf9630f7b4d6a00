#pragma once

#include <map>

#include "foundation/sound/sound_manager_script.h"
#include "game/views/seat_views.h"
#include "net/message_hold.h"
#include "table/cards/card.h"

namespace zedivi::table {

/// A seat's cards, laid out as a fan: faces for the player, backs for the others.
class CardPanelScript final : public Component, public Implements<game::IHand> {
 public:
  void AddCard(int id, bool fromDeck);
  void AddHiddenCard(bool fromDeck);
  void AddHiddenCardWithObject(bool fromDeck, Node& card);
  /// An empty list dims the whole hand.
  void SetPlayableCards(const std::vector<int>& cardIdList) override;
  void PlayCard(int cardId) override;
  void PlayHiddenCard() override;
  void UpdateSortCards() override;
  void ReturnNextCardToDeck();
  void ReturnNextHiddenCardToDeck();
  /// Forgets the cards, and leaves it to the pool to put them away.
  void ResetCards() override;

  /// The faces: a hand of backs holds none.
  int GetCardCount() const override { return static_cast<int>(cardList_.size()); }
  /// Faces or backs, as the fan shows them.
  int CardObjectCount() const { return static_cast<int>(cardGoList_.size()); }
  int GetFirstCardId() const override { return cardList_.at(0).Id(); }

  void SetExpanded(bool expanded) const { ShowPanel.Invoke(expanded); }
  /// The messages wait while the hand opens or closes.
  void OnExpandedStarted() const;
  void OnExpandedFinished() const;
  /// A card's picture shows as its move into the fan begins.
  static void EnableImage(Node& card);
  /// A card has come to its place in the fan: the messages that it held go on.
  void ResumeMessages(const Node& card);

  /// Red and black alternate, and each suit runs from its weakest card to its strongest. The order of the suits is
  /// left in the shared suits, for every other reader of it.
  void SortCards();
  /// Suit by suit, as the last sorted hand ordered the suits; within a suit, trump or plain order.
  static bool SortStatic(const protocol::Card& left, const protocol::Card& right,
                         const protocol::IIsTrumpResolver& trump);

  Seconds AnimationDelay() const { return animationDelay; }
  void SetAnimationDelay(Seconds delay) { animationDelay = delay; }

  Ref<net::AbstractMessengerSO> messenger;
  /// Where the deck lies, which the cards dealt leave.
  Ref<Node> cardDeckTransform;
  /// The rectangle that the fan is computed from; the hand's own node when none is given.
  Ref<Node> ParentTransform;
  /// The fan's radius, as a multiple of the rectangle's width.
  float RadiusRatio = 1;
  Seconds animationDelay{};
  Event<bool> ShowPanel;

 private:
  void Take(Node& card, bool fromDeck, float deckScale);
  /// The distinct suits of the hand.
  std::vector<const protocol::CardColor*> GetColors() const;
  void Sort();
  CardMove MoveToPlace(int index) const;
  void MoveIntoFan(int index);
  void UpdateCardsDisplay();
  void OnResized() override;
  void FitNewWidth();

  Inject<AllCardSpriteScript> allCards_;
  Inject<DeckScript> deckScript_;
  Inject<SoundManagerScript> soundManager_;
  Inject<protocol::IIsTrumpResolver> isTrumpResolver_;
  std::vector<Ref<Node>> cardGoList_;
  std::vector<protocol::Card> cardList_;
  /// In the order of their arrival.
  std::vector<Ref<CardScript>> cardScriptList_;
  mutable net::MessageHold expanding_;
  /// One for each card on its way to its place in the fan.
  std::map<const Node*, net::MessageHold> moving_;
};

CardPanelScript& BuildHand(Node& parent, int localSeatId);

}  // namespace zedivi::table
