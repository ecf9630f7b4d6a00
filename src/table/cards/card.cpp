/*
 * Moves cards between hands, trick, score slots and deck, and shows whether a face card is trump
 * or may be played. The animated moves go through `MoveCard`, which holds the messenger's messages
 * until the landing callback has run; that callback re-parents the card or reports a full trick.
 * `CardScript` keeps two flags and derives tint, veil, edge, button and height from them.
 */
#include "table/cards/card.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "net/message_hold.h"
#include "table/cards/card_pool.h"
#include "table/cards/deck.h"
#include "table/cards/trick.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

constexpr Seconds kPlayTime{1};
constexpr Seconds kTrickOverTime{0.4};
constexpr Seconds kReturnTime{1};
constexpr float kWonCardScale = 0.2f;

Image& PictureOf(Node& card) { return *card.Child(0).Get<Image>(); }

// Adds up the turns of the node and its ancestors, without wrapping: 90 in a parent turned 300
// gives 390.
float WorldRotation(const Node& node) { return node.Rotation() + (node.Parent() ? WorldRotation(*node.Parent()) : 0); }

CardMove Onto(const Node& slot, float scale, Seconds time) {
  return {slot.WorldPosition(), WorldRotation(slot), scale, time};
}

}  // namespace

void HideUntilMoved(Node& card) { ShowPicture(card, false); }

void DrawFromDeck(DeckScript& deck, const Node& cardDeckTransform, Node& card, float scale) {
  deck.SetCards(deck.GetCards() - 1);
  card.SetWorldPosition(cardDeckTransform.WorldPosition());
  card.SetRotation(0);
  card.SetScale(scale);
  HideUntilMoved(card);
}
void ShowPicture(Node& card, bool shown) { PictureOf(card).SetEnabled(shown); }

// The three tweens share one time and delay, so a callback on the position tween, started last,
// stands for the whole move. The card must already be under its final parent for the move, as the
// target is converted into that parent's space.
Tween StartCardMove(Lifetime& owner, Node& card, const CardMove& move) {
  const auto start = [&](const Tween& tween) { return tween.SetEase(Ease::OutExpo).SetDelay(move.delay).Replace(); };
  start(TweenWorldRotation(owner, card, move.rotation, move.time));
  start(TweenScale(owner, card, move.scale, move.time));
  // Aimed within its parent, so that it still lands there when the window is resized on the way.
  return start(TweenLocalPosition(owner, card, card.Parent()->ToLocal(move.position), move.time));
}

Tween MoveCard(Lifetime& owner, Node& card, const CardMove& move, Action landed, net::AbstractMessengerSO& messenger) {
  // The move that replaces this one holds the messages in its turn; the hold ends with the tween that owns it.
  auto hold = std::make_shared<net::MessageHold>(net::HoldMessages(messenger));
  return StartCardMove(owner, card, move).OnComplete([landed, hold] {
    // The callback runs before the release, so that the messages let through next find the card
    // re-parented and the deck counted.
    if (landed) landed();
    hold->Release();
  });
}

void CardAnimationScript::AnimatePlayCard(int slotId) {
  Node& card = *CardTransform;
  // Seat 0 plays from where the card lies. The others start from their hand's slot, seat 3 from
  // index 2; the reset leaves scale 1, so the trick's scale must be set after it.
  if (slotId != 0) {
    AllCardSpriteScript::ResetCard(card, *OpponentHandSlots.at(slotId - 1));
    card.SetScale(CardStack->CardScale);
  }
  Node& slot = *CardStack->PlayerCardTransformList.at(slotId);
  card.SetParent(slot, true);
  MoveCard(
      *this, card, Onto(slot, CardStack->CardScale, kPlayTime), [this, &card] { ResumeMessages(card); }, *messenger)
      .OnStart([this, &card] { EnableImage(card); });
}

void CardAnimationScript::ResumeMessages(Node&) const {
  if (CardStack->GetCardCount() == game::kSeatCount) readyEvent.Invoke();
}

void CardAnimationScript::AnimateTrickOverCard(int player, bool) {
  if (player < 0 || player >= std::ssize(ScoreCardSlots)) {
    LogWarning("CardAnimationScript - No seat is at {}: the trick's card leaves the table at once", player);
    return ReturnToGeneratedCards(*CardTransform);
  }
  Node& card = *CardTransform;
  MoveCard(
      *this, card, Onto(*ScoreCardSlots.at(player), kWonCardScale, kTrickOverTime),
      [this, &card] { ReturnToGeneratedCards(card); }, *messenger);
}

void CardAnimationScript::ReturnToGeneratedCards(Node& card) const {
  AllCardSpriteScript::ResetCard(card, *GeneratedCards);
}

void CardAnimationScript::AnimateReturnToDeckCard(bool) {
  Node& card = *CardTransform;
  MoveCard(
      *this, card, Onto(*CardDeckTransform, DeckScript::kFaceCardScale, kReturnTime),
      [this, &card] { AddToGeneratedCards(card); }, *messenger);
}

void CardAnimationScript::AddToGeneratedCards(Node& card) const {
  AllCardSpriteScript::ResetCard(card, *GeneratedCards);
  deckScript->SetCards(deckScript->GetCards() + 1);
}

void HiddenCardAnimationScript::AnimateReturnToDeckCard(bool) {
  Node& card = *CardTransform;
  MoveCard(
      *this, card, Onto(*CardDeckTransform, DeckScript::kHiddenCardScale, kReturnTime),
      [this, &card] { AddToGeneratedCards(card); }, *messenger);
}

void HiddenCardAnimationScript::AddToGeneratedCards(Node& card) const {
  AllCardSpriteScript::ResetCard(card, *HiddenCards);
  deckScript->SetCards(deckScript->GetCards() + 1);
}

void CardScript::MyInitialize() {
  CardId = AllCardSpriteScript::GetCardIdByName(GetNode().Name());
  if (CardId >= 1) CardObject = {.id = CardId};
}

// Without a picture nothing changes, the veil included. The pool gives both trump tints the same
// value and leaves `IdleColor` white, so for its cards the tint tells trump and the veil does the
// dimming.
void CardScript::SetColor() {
  if (!CardImage) return;
  if (IsPlayable) {
    CardImage->SetColor(IsTrump ? TrumpColor : kWhite);
  } else {
    CardImage->SetColor(IsTrump ? IdleTrumpColor : IdleColor);
  }
  // Laid over the picture, so that it dims court cards as much as the plain faces.
  veil->SetActive(!IsPlayable);
}

void CardScript::SetIsPlayable(bool playable) {
  // The exchange stores the new flag and yields the old one, so repeating a value starts no second
  // tween.
  if (std::exchange(IsPlayable, playable) != playable) ShowPlayable();
  SetColor();
}

void CardScript::SetIsTrump(bool trump) {
  IsTrump = trump;
  SetColor();
}

// The first call drops the edge, the button and the height but also veils the card, so the other
// lines must follow it. A later `SetColor` would veil the card again.
void CardScript::SetIsPlayed() {
  SetIsPlayable(false);
  // A played card is never dimmed.
  CardImage->SetColor(IsTrump ? TrumpColor : kWhite);
  veil->SetActive(false);
}

// The picture rises, not the card's node, so this tween and the position tween of `StartCardMove`
// work on different nodes.
void CardScript::ShowPlayable() {
  edge->SetActive(IsPlayable);
  button->SetInteractable(IsPlayable);
  const Vec2 rise{0, IsPlayable ? theme::kPlayableCardRise : 0};
  TweenAnchoredPosition(*this, CardImage->GetNode(), rise, theme::kCardRaise.duration)
      .SetEase(theme::kCardRaise.ease)
      .Replace();
}

void CardScript::OnClick() const {
  if (IsPlayable && GameLogic) GameLogic->UICardClicked(CardId);
}

}  // namespace zedivi::table
